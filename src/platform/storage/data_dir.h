// The one directory where the game keeps what must outlive a run (settings, saves, photos).
// It is looked up afresh on every call, so a test that sets $HOLLOWMERE_DATA_DIR is obeyed at once;
// it is created on first use.
#pragma once

#include <string>

namespace platform {

// $HOLLOWMERE_DATA_DIR if set and non-empty, else $XDG_DATA_HOME/hollowmere, else
// ~/.local/share/hollowmere. Created with its parents if missing; a failure to create it is logged
// and the path is returned anyway, so later file operations fail cleanly instead of crashing.
// Never ends with a '/'. In the browser the default is /data, a folder kept in IndexedDB.
std::string DataDir();

// Says that something under DataDir() was written or deleted. The browser copies the folder to
// IndexedDB soon after (its files live in memory until then); on the desktop it does nothing.
void DataChanged();

}  // namespace platform
