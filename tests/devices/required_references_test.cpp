// A device or action missing a reference it cannot work without stops the load of its file,
// naming the file, the object and the field, as every other broken level data does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/scene/runtime.h"
#include "platform/scene/scene_file.h"

namespace {

struct MissingReference {
    const char* file;
    const char* message;  // matched against stderr
};

class MissingDeviceReference : public ::testing::TestWithParam<MissingReference> {};

TEST_P(MissingDeviceReference, StopsTheLoadNamingTheField) {
    const MissingReference& bad = GetParam();
    platform::Runtime rt;
    try {
        platform::SceneFile::LoadObjects(std::string(HM_TEST_DATA_DIR) + "/devices/bad/" + bad.file, nullptr);
        ADD_FAILURE() << bad.file << " loaded";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), ::testing::ContainsRegex(bad.message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDeviceReference,
    ::testing::Values(
        MissingReference{"wheel_without_spot.json",
                         "wheel_without_spot.json: object 'Room/Valve', field 'Wheel.spot': needs a reference"},
        MissingReference{"crank_without_target.json",
                         "crank_without_target.json: object 'Room/Winch', field 'Crank.targetControl': needs a reference"},
        MissingReference{"key_without_lock.json",
                         "key_without_lock.json: object 'Keys/Key 4', field 'EnterFixedSizeCode.fixedSizeCodeLock': "
                         "needs a reference"},
        MissingReference{"switch_without_rotators.json",
                         "switch_without_rotators.json: object 'Switches', field "
                         "'SetRotatorConstant.rotatorConstantStructs\\[1\\].rotatorConstant': needs a reference"}));

}  // namespace
