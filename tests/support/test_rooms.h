// Rooms of the test data placed in front of the game's own while a test runs, so a test can
// play "Room 10" or "Room 15" before the real ones exist (and whatever they become later).
#pragma once

#include <string>
#include <vector>

#include "platform/scene/resources.h"

namespace hollowmere::testing {

struct TestRoomsFirst {
    explicit TestRoomsFirst(const std::string& folder = "persistence") : saved(platform::Resources::roots()) {
        platform::Resources::SetRoots({std::string(HM_TEST_DATA_DIR) + "/" + folder, HM_ASSETS_DIR, HM_GENERATED_DIR});
    }
    ~TestRoomsFirst() { platform::Resources::SetRoots(saved); }
    TestRoomsFirst(const TestRoomsFirst&) = delete;
    TestRoomsFirst& operator=(const TestRoomsFirst&) = delete;
    std::vector<std::string> saved;
};

}  // namespace hollowmere::testing
