// A fresh, empty data directory for one test: $HOLLOWMERE_DATA_DIR points at it while the
// object lives, and it is removed (and the variable put back) afterwards.
#pragma once

#include <string>

namespace hollowmere::testing {

class ScratchDataDir {
public:
    ScratchDataDir();
    ~ScratchDataDir();
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
    bool hadPrevious_ = false;
};

}  // namespace hollowmere::testing
