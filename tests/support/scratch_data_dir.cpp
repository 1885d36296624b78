// See scratch_data_dir.h.
#include "support/scratch_data_dir.h"

#include <cstdlib>
#include <filesystem>

namespace hollowmere::testing {

namespace {
constexpr const char* kDataDirVariable = "HOLLOWMERE_DATA_DIR";
}

ScratchDataDir::ScratchDataDir() {
    // Whether the variable was set is kept apart from its value, so that one set to an empty
    // string is not unset afterwards.
    if (const char* old = std::getenv(kDataDirVariable)) {
        hadPrevious_ = true;
        previous_ = old;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "hollowmere-data-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string.
    char* made = mkdtemp(pattern.data());
    path_ = made ? std::string(made) : pattern;
    setenv(kDataDirVariable, path_.c_str(), 1);
}

ScratchDataDir::~ScratchDataDir() {
    // The error code keeps remove_all from throwing on a file error, which inside a destructor
    // would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    if (hadPrevious_)
        setenv(kDataDirVariable, previous_.c_str(), 1);
    else
        unsetenv(kDataDirVariable);
}

}  // namespace hollowmere::testing
