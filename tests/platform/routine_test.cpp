// Timed routines: first part inside the start call, waits in game time, clean stops.
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"

using namespace platform;

namespace {

// Counts through a pointer into the component, because the routine's locals are gone by the time a
// test reads the count.
struct Probe {
    int* destroyed;
    ~Probe() { ++*destroyed; }
};

class Waiter : public Component {
public:
    uint64_t resumedAt = 0;
    int steps = 0;
    int localsDestroyed = 0;
    bool endStepRan = false;

    Routine WaitHalfSecond() {
        Probe probe{&localsDestroyed};
        steps = 1;
        co_await WaitSeconds{0.5};
        resumedAt = Time::frameCount();
        steps = 2;
        co_await WaitSeconds{10};
        endStepRan = true;
    }
    Routine Child() {
        co_await NextFrame{};
        ++steps;
    }
    Routine Parent() {
        co_await Child();
        ++steps;  // same frame the child ends
        co_await NextFrame{};
        ++steps;
    }
    Routine StopsItself() {
        // Runs inside the start call, and stopping does not cut the body short here: it goes on to
        // the next co_await and ends there.
        StopAllRoutines();
        co_await NextFrame{};
        endStepRan = true;
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { rt.clock().SetFixedStep(true); }
    Runtime rt;
    // Initialised after rt, which is declared above it and must already exist. The fixture's
    // runtime owns the object, so no test deletes it.
    Waiter* w = rt.CreateObject("W")->AddComponent<Waiter>();
};

}  // namespace

REGISTER_COMPONENT(Waiter, Component);

TEST_F(RoutineTest, FirstPartRunsInsideStart) {
    w->StartRoutine(w->WaitHalfSecond());
    EXPECT_EQ(w->steps, 1);
}

TEST_F(RoutineTest, HalfSecondWaitResumesThirtyFramesLater) {
    rt.Frame();  // frame 1
    w->StartRoutine(w->WaitHalfSecond());  // started at frame 1's time
    // Fixed steps are 1/60 s, so at frame 30 only 29/60 s, about 0.483, has passed. Frame 31
    // reaches 30/60 s and resumes the wait.
    rt.RunFrames(29);
    EXPECT_EQ(w->steps, 1);
    rt.Frame();
    EXPECT_EQ(w->steps, 2);
    EXPECT_EQ(w->resumedAt, 31u);
}

TEST_F(RoutineTest, StoppingDestroysLocalsWithoutEndSteps) {
    RoutineId id = w->StartRoutine(w->WaitHalfSecond());
    // Forty frames pass the half-second wait and stop inside the ten-second one, with the probe
    // still alive.
    rt.RunFrames(40);
    EXPECT_EQ(w->localsDestroyed, 0);
    w->StopRoutine(id);
    EXPECT_EQ(w->localsDestroyed, 1);
    // 700 frames are over 11 s, longer than the ten-second wait, so a routine that had survived
    // the stop would have set endStepRan.
    rt.RunFrames(700);
    EXPECT_FALSE(w->endStepRan);
    EXPECT_EQ(rt.routines().count(), 0u);
}

TEST_F(RoutineTest, StoppingOneLeavesTheOthers) {
    RoutineId first = w->StartRoutine(w->WaitHalfSecond());
    w->StartRoutine(w->Parent());
    w->StopRoutine(first);
    EXPECT_EQ(rt.routines().count(), 1u);
}

TEST_F(RoutineTest, AwaitedChildResumesParentInTheSameFrame) {
    w->StartRoutine(w->Parent());
    // Start ran Parent into Child as far as its NextFrame, with steps at 0. This frame Child adds
    // one and ends, then Parent adds one and waits again.
    rt.Frame();
    EXPECT_EQ(w->steps, 2);  // child step and parent step in one frame
    rt.Frame();
    EXPECT_EQ(w->steps, 3);
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    w->StartRoutine(w->StopsItself());
    rt.RunFrames(3);
    EXPECT_FALSE(w->endStepRan);
    EXPECT_EQ(rt.routines().count(), 0u);
}

TEST_F(RoutineTest, InactiveComponentStartsNoRoutine) {
    w->object().SetActive(false);
    // An id of 0 means nothing was started, and steps staying 0 shows that not even the first part
    // ran.
    EXPECT_EQ(w->StartRoutine(w->WaitHalfSecond()), 0u);
    EXPECT_EQ(w->steps, 0);
}
