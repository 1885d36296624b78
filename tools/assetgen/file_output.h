// Writes generated files only when their bytes differ from what is already on disk.
// Leaving unchanged files untouched keeps their timestamps, so nothing downstream rebuilds needlessly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace hm::assetgen {

enum class WriteResult { Unchanged, Written, Failed };

WriteResult writeIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace hm::assetgen
