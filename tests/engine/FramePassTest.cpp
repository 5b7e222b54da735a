/*
 * Checks which components a frame calls, and in what order, across the fixed, normal and late
 * updates. Small components append a line to a journal owned by the test; the test steps an
 * EngineHarness frame by frame and compares the journal with the expected list. A one-shot
 * callback on each component lets a test change the scene from inside a running update. Components
 * keep a reference to the journal, so each test declares it ahead of the harness and it outlives
 * the harness.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/common/EngineHarness.h"

using orchard::testing::EngineHarness;
using Journal = std::vector<std::string>;

namespace {

/// Overrides no update itself; each subclass writes "<name>.<hook>" for the one it overrides,
/// then runs `then` once.
class Writer : public engine::Component {
public:
    Writer(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    // Set by a test just before the frame in which it should act; left empty, the update only
    // writes its line.
    std::function<void()> then;

protected:
    void Write(const char* hook) {
        journal_.push_back(name_ + "." + hook);
        // The callback is taken out before it runs, so it is already cleared for the next frame or
        // for a nested call. The line above is written first, so the writer's own entry comes
        // before whatever the action causes.
        if (auto action = std::exchange(then, nullptr)) action();
    }

private:
    // One journal shared by the components of a test, so their entries form a single sequence.
    Journal& journal_;
    std::string name_;
};

class WritesFixedUpdate : public Writer {
public:
    using Writer::Writer;

protected:
    void FixedUpdate() override { Write("FixedUpdate"); }
};

class WritesUpdate : public Writer {
public:
    using Writer::Writer;

protected:
    void Update() override { Write("Update"); }
};

class WritesLateUpdate : public Writer {
public:
    using Writer::Writer;

protected:
    void LateUpdate() override { Write("LateUpdate"); }
};

/// Overrides nothing itself: updates through its base's override.
class InheritsUpdate : public WritesUpdate {
public:
    using WritesUpdate::WritesUpdate;
};

}  // namespace

TEST(FramePass, EachPassCallsTheComponentsThatOverrideItsUpdate) {
    Journal journal;
    EngineHarness harness;
    // The expected journal holds one fixed update for the one frame, so the fixed step is set here
    // instead of being left to a default.
    harness.Time().SetFixedDeltaTime(1.0f / 60.0f);
    // The late writer is spawned first and the fixed one after it, so the expected order can only
    // come from the passes. Within the Update pass, "update" and "inherits" follow their spawn
    // order, and "none" leaves no entry.
    harness.Spawn<WritesLateUpdate>("late", journal, "late");
    harness.Spawn<WritesUpdate>("update", journal, "update");
    harness.Spawn<Writer>("none", journal, "none");
    harness.Spawn<WritesFixedUpdate>("fixed", journal, "fixed");
    harness.Spawn<InheritsUpdate>("inherits", journal, "inherits");
    harness.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"fixed.FixedUpdate", "update.Update", "inherits.Update", "late.LateUpdate"}));
}

TEST(FramePass, AComponentAddedLaterToAnEarlierObjectRunsInObjectOrder) {
    Journal journal;
    EngineHarness harness;
    engine::Object& first = harness.Scenes().CreateObject("first");
    first.AddComponent<WritesUpdate>(journal, "first.a");
    harness.Spawn<WritesUpdate>("second", journal, "second");
    harness.StepFrames(1);
    // This is the newest component, yet it must run before "second", because its object was
    // created earlier.
    first.AddComponent<WritesUpdate>(journal, "first.b");
    journal.clear();
    harness.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"first.a.Update", "first.b.Update", "second.Update"}));
}

TEST(FramePass, ChangesMadeDuringThePassFollowTheLifecycle) {
    struct Scene {
        EngineHarness& harness;
        Journal& journal;
        WritesUpdate& later;
        Writer* extra = nullptr;
    };
    // `thisFrame` is the journal of the frame in which `during` runs, `nextFrame` that of the
    // frame after it.
    struct Case {
        const char* what;
        std::function<void(Scene&)> before;  // after both have started
        std::function<void(Scene&)> during;  // inside the earlier component's Update
        Journal thisFrame;
        Journal nextFrame;
    };
    // Stands in where a case needs no setup; calling an empty std::function would throw.
    const auto nothing = [](Scene&) {};
    // Stopping `later` takes effect in the same pass, since its turn has not come yet, and so does
    // switching it back on once it has started. A component that has not started gets its first
    // update in the next frame.
    const Case cases[] = {
        {"disabled", nothing, [](Scene& s) { s.later.SetEnabled(false); }, {"first.Update"}, {"first.Update"}},
        {"enabled", [](Scene& s) { s.later.SetEnabled(false); }, [](Scene& s) { s.later.SetEnabled(true); },
         {"first.Update", "later.Update"}, {"first.Update", "later.Update"}},
        {"destroyed", nothing, [](Scene& s) { s.harness.Scenes().Destroy(s.later.GetObject()); }, {"first.Update"}, {"first.Update"}},
        {"deactivated", nothing, [](Scene& s) { s.later.GetObject().SetActive(false); }, {"first.Update"}, {"first.Update"}},
        {"activated", [](Scene& s) { s.later.GetObject().SetActive(false); }, [](Scene& s) { s.later.GetObject().SetActive(true); },
         {"first.Update", "later.Update"}, {"first.Update", "later.Update"}},
        {"added", nothing, [](Scene& s) { s.later.GetObject().AddComponent<WritesUpdate>(s.journal, "added"); },
         {"first.Update", "later.Update"}, {"first.Update", "later.Update", "added.Update"}},
        {"created", nothing, [](Scene& s) { s.harness.Spawn<WritesUpdate>("created", s.journal, "created"); },
         {"first.Update", "later.Update"}, {"first.Update", "later.Update", "created.Update"}},
        {"enabled before its start",
         [](Scene& s) {
             // Added and disabled before any frame can start it, so enabling it during the pass
             // must still wait for its start.
             s.extra = &s.later.GetObject().AddComponent<WritesUpdate>(s.journal, "unstarted");
             s.extra->SetEnabled(false);
         },
         [](Scene& s) { s.extra->SetEnabled(true); },
         {"first.Update", "later.Update"}, {"first.Update", "later.Update", "unstarted.Update"}},
    };
    for (const Case& c : cases) {
        Journal journal;
        EngineHarness harness;
        // Spawned before "later", so its update, and the change made in it, comes first.
        auto& first = harness.Spawn<WritesUpdate>("first", journal, "first");
        Scene scene{harness, journal, harness.Spawn<WritesUpdate>("later", journal, "later")};
        harness.StepFrames(1);
        c.before(scene);
        // The callback is used up in the next frame, so the frame after it runs with no further
        // change.
        first.then = [&] { c.during(scene); };
        journal.clear();
        harness.StepFrames(1);
        EXPECT_EQ(journal, c.thisFrame) << c.what;
        journal.clear();
        harness.StepFrames(1);
        EXPECT_EQ(journal, c.nextFrame) << c.what << ", next frame";
    }
}
