/*
 * Checks when coroutine tasks resume and when they end. Runner's coroutines note the frame count
 * as they pass each wait; a test starts one on a spawned Runner, steps the harness, and compares
 * the noted frames with the expected list. Steps run at 60 frames a second from frame 0, so half a
 * second is 30 frames. Stopping is checked by what is missing from the list, by the scheduler's
 * running count, or by a guard object destroyed with the coroutine.
 */
#include <gtest/gtest.h>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/Services.h"
#include "tests/common/EngineHarness.h"

using orchard::testing::EngineHarness;

namespace {

/// Runs one task and records, per step, the frame at which it got there.
class Runner : public engine::Component {
public:
    std::vector<std::int64_t> frames;

    [[nodiscard]] std::int64_t Frame() const { return engine::GetTime().FrameCount(); }

    engine::Task WaitFrames() {
        frames.push_back(Frame());
        co_await engine::NextFrame();
        frames.push_back(Frame());
        co_await engine::NextFrame();
        frames.push_back(Frame());
    }

    engine::Task WaitGameSeconds(double seconds) {
        co_await engine::WaitSeconds(seconds);
        frames.push_back(Frame());
    }

    engine::Task WaitUnscaled(double seconds) {
        co_await engine::WaitUnscaledSeconds(seconds);
        frames.push_back(Frame());
    }

    // The flag is held by reference, so it must outlive the wait; the value is read when the
    // condition is checked, not when the task starts.
    engine::Task WaitFlag(const bool& flag) {
        co_await engine::WaitUntil([&flag] { return flag; });
        frames.push_back(Frame());
    }

    engine::Task Inner() {
        co_await engine::NextFrame();
        frames.push_back(Frame());
    }

    engine::Task Outer() {
        co_await Inner();
        // The minus sign tells the caller's entry from the callee's when both fall in the same
        // frame.
        frames.push_back(-Frame());
    }

    engine::Task Forever() {
        // The loop never returns, so the guard's destructor can run only when the suspended
        // coroutine is destroyed. That makes `frameDestroyed` a sign that its storage was
        // released.
        struct Guard {
            bool* destroyed;
            ~Guard() { *destroyed = true; }
        } guard{&frameDestroyed};
        for (;;) {
            co_await engine::NextFrame();
            frames.push_back(Frame());
        }
    }

    engine::Task DeactivateSelfAfterAFrame() {
        co_await engine::NextFrame();
        GetObject().SetActive(false);
        frames.push_back(Frame());  // the running task finishes its step, then ends
        co_await engine::NextFrame();
        // Reached only if the task outlived its object's deactivation; -1 in the list would give
        // that away.
        frames.push_back(-1);
    }

    bool frameDestroyed = false;
};

}  // namespace

TEST(Task, NextFrameResumesOncePerFrame) {
    EngineHarness harness;
    auto& runner = harness.Spawn<Runner>("r");
    runner.StartTask(runner.WaitFrames());
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{0})) << "a task runs at once until its first wait";
    harness.StepFrames(3);
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(harness.Scenes().Tasks().RunningCount(), 0u);
}

TEST(Task, GameSecondsStandStillWhileTimeScaleIsZero) {
    EngineHarness harness;
    auto& runner = harness.Spawn<Runner>("r");
    runner.StartTask(runner.WaitGameSeconds(0.5));
    // 15 frames use up 0.25 of the 0.5 seconds, the 100 paused ones add nothing, and 15 more
    // finish it: 15 + 100 + 15 = 130.
    harness.StepFrames(15);
    harness.Time().SetTimeScale(0.0f);
    harness.StepFrames(100);
    EXPECT_TRUE(runner.frames.empty());
    harness.Time().SetTimeScale(1.0f);
    harness.StepFrames(15);
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{130})) << "30 frames of game time at 60 fps";
}

TEST(Task, UnscaledSecondsRunWhilePaused) {
    EngineHarness harness;
    auto& runner = harness.Spawn<Runner>("r");
    harness.Time().SetTimeScale(0.0f);
    runner.StartTask(runner.WaitUnscaled(0.5));
    // Ten frames more than the wait needs, to show that it ends at frame 30 and not merely by the
    // end of the run.
    harness.StepFrames(40);
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{30}));
}

TEST(Task, ConditionIsCheckedFromTheNextFrame) {
    EngineHarness harness;
    auto& runner = harness.Spawn<Runner>("r");
    bool flag = true;
    // The flag is already true, yet the task suspends and records nothing until a frame has
    // passed.
    runner.StartTask(runner.WaitFlag(flag));
    EXPECT_TRUE(runner.frames.empty());
    harness.StepFrames(1);
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{1}));
}

TEST(Task, AwaitedTaskRunsInsideItsCaller) {
    EngineHarness harness;
    auto& runner = harness.Spawn<Runner>("r");
    runner.StartTask(runner.Outer());
    harness.StepFrames(2);
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{1, -1})) << "the caller goes on in the frame its callee ends";
}

TEST(Task, StopsWhenTheComponentIsDisabledAndFreesItsFrame) {
    EngineHarness harness;
    auto& runner = harness.Spawn<Runner>("r");
    runner.StartTask(runner.Forever());
    harness.StepFrames(2);
    runner.SetEnabled(false);
    // Checked before any further step: disabling destroys the coroutine at once rather than on the
    // next frame.
    EXPECT_TRUE(runner.frameDestroyed);
    harness.StepFrames(2);
    runner.SetEnabled(true);
    harness.StepFrames(2);
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{1, 2})) << "re-enabling does not restart a stopped task";
}

TEST(Task, TaskThatDeactivatesItsOwnObjectEndsSafely) {
    EngineHarness harness;
    auto& runner = harness.Spawn<Runner>("r");
    runner.StartTask(runner.DeactivateSelfAfterAFrame());
    // Frame 1 is recorded after SetActive(false), in the step that was already running; the later
    // frames must add nothing.
    harness.StepFrames(3);
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(harness.Scenes().Tasks().RunningCount(), 0u);
}

TEST(Task, StartingOnAnInactiveComponentIsRefused) {
    EngineHarness harness;
    auto& runner = harness.Spawn<Runner>("r");
    runner.GetObject().SetActive(false);
    runner.StartTask(runner.WaitFrames());
    // WaitFrames records before its first wait, so an empty list shows that not even the opening
    // step ran.
    EXPECT_TRUE(runner.frames.empty());
    EXPECT_EQ(harness.Scenes().Tasks().RunningCount(), 0u);
}
