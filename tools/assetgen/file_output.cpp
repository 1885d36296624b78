// Compare-then-write for generated files; parent folders are created on demand.
// A file is read back whole for the comparison: the largest is a few megabytes.
#include "file_output.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace hm::assetgen {
namespace {

bool sameContent(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) != bytes.size() || error) return false;
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> existing{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return existing.size() == bytes.size() &&
           std::equal(existing.begin(), existing.end(), bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

}  // namespace

WriteResult writeIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    if (sameContent(path, bytes)) return WriteResult::Unchanged;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return WriteResult::Failed;
    // Write beside the target and rename, so a reader never sees half a file.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return WriteResult::Failed;
    }
    std::filesystem::rename(temporary, path, error);
    return error ? WriteResult::Failed : WriteResult::Written;
}

}  // namespace hm::assetgen
