// The fuzzers' store: a database in a scratch folder of their own (in memory where the system
// has /dev/shm), so no run touches a player's saves.
#pragma once

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace hollowmere::fuzz {

inline void UseScratchStore() {
    static const bool ready = [] {
        std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string dir = base + "/hollowmere-fuzz-" + std::to_string(getpid());
        setenv("HOLLOWMERE_DATA_DIR", dir.c_str(), 1);
        return true;
    }();
    (void)ready;
}

}  // namespace hollowmere::fuzz
