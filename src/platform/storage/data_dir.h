// The one directory where the game keeps what must outlive a run (settings, saves, photos).
// It is looked up afresh on every call, so a test that sets $HOLLOWMERE_DATA_DIR is obeyed at once;
// it is created on first use.
#pragma once

#include <string>

namespace platform {

// $HOLLOWMERE_DATA_DIR if set and non-empty, else $XDG_DATA_HOME/hollowmere, else
// ~/.local/share/hollowmere. Created with its parents if missing; a failure to create it is logged
// and the path is returned anyway, so later file operations fail cleanly instead of crashing.
// Never ends with a '/'.
std::string DataDir();

}  // namespace platform
