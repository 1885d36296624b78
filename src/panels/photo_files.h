// Where a level's photos live and what they are called. The folder is the level's number in
// the data directory; a name is the local date and time to the second in one fixed form,
// "2026-12-24_15-04-05.png", with "_2", "_3"... before ".png" when that name is taken.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace hollowmere {

struct PhotoFiles {
    static constexpr int kMaxPhotos = 20;

    static std::string Folder(int level);
    // "2026-12-24_15-04-05" for that moment, in local time.
    static std::string Stamp(std::time_t moment);
    // A path inside the level's folder that no file has yet.
    static std::string FreeName(int level, std::time_t moment);
    // The folder's photos, oldest first (creation time, then the order of their names).
    static std::vector<std::string> ListOldestFirst(int level);
};

}  // namespace hollowmere
