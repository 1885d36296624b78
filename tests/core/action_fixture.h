// A test fixture over one fixture room from tests/data/actions: the clock steps fixed
// frames, the shared run log starts empty, and the room has had its first frame.
// The gtest base is a parameter, so a table of checker cases can share a room too.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "action_recorder.h"
#include "platform/scene/runtime.h"

namespace hollowmere::testing {

template <class Base = ::testing::Test>
class ActionFixture : public Base {
protected:
    explicit ActionFixture(std::string file) : file_(std::move(file)) {}

    void SetUp() override {
        rt.clock().SetFixedStep(true);
        ActionRecorder::Log().clear();
        LoadActionFixture(file_);
        rt.Frame();
    }
    void RunSeconds(float seconds) { rt.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    platform::Runtime rt;

private:
    std::string file_;
};

// One row of a checker table: the fixture object carrying the checker, and its answer.
struct CheckerCase {
    const char* name;
    bool expected;
};

// Names each instantiated case after its object.
inline std::string CheckerCaseName(const ::testing::TestParamInfo<CheckerCase>& info) { return info.param.name; }

}  // namespace hollowmere::testing
