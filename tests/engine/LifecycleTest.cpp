/*
 * Checks when the engine calls component hooks by having recorder components write lines such as
 * "a.Awake" to a shared journal and comparing the whole journal after each action. The journal is
 * cleared between phases, so an expected list holds only what the last action caused, and both a
 * missing and an extra call fail. Frames advance only through StepFrames, which keeps the
 * separation between immediate hooks and those that wait for a frame visible. The same harness
 * then drives scene loads, prefab builds, singletons and application notifications.
 */
#include <gtest/gtest.h>

#include "engine/scene/Prefab.h"
#include "engine/scene/Singleton.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LifecycleRecorder.h"

using orchard::testing::EngineHarness;
using orchard::testing::LifecycleRecorder;
// Declared before the harness in every test: the harness's teardown still writes to it.
using Journal = std::vector<std::string>;

TEST(Lifecycle, RunsHooksInOrderOverFrames) {
    Journal journal;
    EngineHarness harness;
    auto& recorder = harness.Spawn<LifecycleRecorder>("a", journal, "a");
    // Without this flag the recorder leaves out the per-frame hooks, which is why later tests can
    // step frames and still expect short journals.
    recorder.recordFrames = true;
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    // Frame 1 at 60 fps with 0.02 s steps: no step is due yet.
    harness.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));

    journal.clear();
    // Two frames add up to about 0.0333 s, which covers one 0.02 s step and leaves about 0.0133 s
    // over. That one FixedUpdate must come before the frame's Update.
    harness.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    journal.clear();
    // The recorder reference is valid only until the next StepFrames, which carries out the
    // destruction, so nothing below may touch it.
    harness.Scenes().Destroy(recorder.GetObject());
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    harness.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"})) << "a destroyed object gets no more frame hooks";
}

TEST(Lifecycle, ActivationRunsEnableAndDisableAtOnceDownTheChildren) {
    Journal journal;
    EngineHarness harness;
    engine::Object& parent = harness.Scenes().CreateObject("parent");
    engine::Object& child = harness.Scenes().CreateObject("child", &parent.GetTransform());
    // Deactivating the parent has to come before the components are added. On an active object
    // AddComponent would run Awake and OnEnable at once and the journal would not be empty.
    parent.SetActive(false);
    parent.AddComponent<LifecycleRecorder>(journal, "parent");
    child.AddComponent<LifecycleRecorder>(journal, "child");
    EXPECT_TRUE(journal.empty()) << "components of inactive objects do not wake";

    // The order is depth first by object: the parent's Awake and OnEnable both finish before the
    // child's Awake, so a child can rely on an enabled parent.
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));

    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (Journal{"parent.OnDisable", "child.OnDisable"}));
    // The child is inactive only through its parent. Its own flag stays true, which lets the next
    // SetActive on the parent bring it back without a call on the child.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    journal.clear();
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"parent.OnEnable", "child.OnEnable"})) << "Awake runs once";
}

TEST(Lifecycle, DisabledComponentStartsOnlyOnceEnabled) {
    Journal journal;
    EngineHarness harness;
    engine::Object& object = harness.Scenes().CreateObject("a");
    auto& recorder = object.AddComponent<LifecycleRecorder>(journal, "a");
    // AddComponent has already run Awake and OnEnable here, so disabling adds OnDisable. Start is
    // still pending and must stay so through both frames.
    recorder.SetEnabled(false);
    harness.StepFrames(2);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));

    journal.clear();
    recorder.SetEnabled(true);
    // Two frames are stepped to show that the delayed Start comes once and is not repeated in the
    // second frame.
    harness.StepFrames(2);
    EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start"}));
}

TEST(Lifecycle, BuildWakesItsObjectsTogetherWhenComplete) {
    Journal journal;
    EngineHarness harness;
    // The build function holds the journal and the harness by reference, so both must outlive
    // every use of the prefab.
    const engine::Prefab prefab{"pair", [&](engine::Transform* parent) {
                                    engine::Object& root = harness.Scenes().CreateObject("root", parent);
                                    root.AddComponent<LifecycleRecorder>(journal, "root");
                                    engine::Object& leaf = harness.Scenes().CreateObject("leaf", &root.GetTransform());
                                    leaf.AddComponent<LifecycleRecorder>(journal, "leaf");
                                    EXPECT_TRUE(journal.empty()) << "nothing wakes while the build runs";
                                    return &root;
                                }};
    // Waking is held back until the build function returns, so Awake on the root may already look
    // for the leaf. Outside a build, the root would wake before the leaf existed.
    engine::Object* copy = engine::Instantiate(prefab);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(journal, (Journal{"root.Awake", "root.OnEnable", "leaf.Awake", "leaf.OnEnable"}));
}

TEST(Lifecycle, InstanceIdsAreUniqueAmongObjectsAndComponents) {
    Journal journal;
    EngineHarness harness;
    std::vector<int> ids;
    // Each round adds a component id and an object id to one list, so an object sharing a number
    // with a component fails just as two equal objects would.
    for (int i = 0; i < 3; ++i) {
        auto& recorder = harness.Spawn<LifecycleRecorder>("o", journal, "o");
        ids.push_back(recorder.InstanceId());
        ids.push_back(recorder.GetObject().InstanceId());
    }
    std::sort(ids.begin(), ids.end());
    // Sorting puts equal ids side by side, so adjacent_find reaches the end only if all six
    // differ.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST(Lifecycle, SceneLoadTearsDownTheOldSceneButKeepsPersistentObjects) {
    Journal journal;
    EngineHarness harness;
    std::vector<std::string> loaded;
    harness.Scenes().RegisterScene("First", [&] { harness.Spawn<LifecycleRecorder>("local", journal, "local"); });
    harness.Scenes().RegisterScene("Second", [&] { harness.Spawn<LifecycleRecorder>("next", journal, "next"); });
    ASSERT_TRUE(harness.Scenes().LoadScene("First"));
    auto& keeper = harness.Spawn<LifecycleRecorder>("keeper", journal, "keeper");
    // The keeper is spawned while "First" is active and would go down with it if it were not
    // marked before the next load.
    harness.Scenes().DontDestroyOnLoad(keeper.GetObject());

    struct Watcher {
        std::vector<std::string>* names;
        void OnLoaded(const std::string& name) { names->push_back(name); }
    } watcher{&loaded};
    // The listener joins after "First" has loaded, so the list of names is expected to hold
    // "Second" alone.
    harness.Scenes().OnSceneLoaded().AddListener<&Watcher::OnLoaded>(&watcher);
    harness.StepFrames(1);

    journal.clear();
    // A true result means only that the load was accepted. The journal stays empty until the frame
    // ends, then the old scene is torn down before the new one is built.
    ASSERT_TRUE(harness.Scenes().LoadSceneAtEndOfFrame("Second"));
    EXPECT_TRUE(journal.empty());
    harness.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"local.OnDisable", "local.OnDestroy", "next.Awake", "next.OnEnable"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Second"}));
    EXPECT_EQ(harness.Scenes().ActiveSceneName(), "Second");
    EXPECT_EQ(harness.Scenes().Find("local"), nullptr);
    EXPECT_EQ(harness.Scenes().Find("keeper"), &keeper.GetObject());
    // An unregistered name is refused with false.
    EXPECT_FALSE(harness.Scenes().LoadScene("Missing"));
}

namespace {

// Counts how often the singleton hook runs, which tells the accepted instance (1) from a rejected
// duplicate (0).
class Manager : public engine::Singleton<Manager> {
public:
    int wakes = 0;

protected:
    void OnSingletonAwake() override { ++wakes; }
};

}  // namespace

TEST(Singleton, LaterDuplicateDestroysItselfAndTheFirstSurvivesLoads) {
    EngineHarness harness;
    harness.Scenes().RegisterScene("Level", [] {});
    harness.Scenes().LoadScene("Level");
    Manager& first = harness.Spawn<Manager>("first");
    Manager& second = harness.Spawn<Manager>("second");
    EXPECT_EQ(Manager::Instance(), &first);
    // The duplicate is only marked at this point. Its memory lasts until the end of the frame, so
    // its fields must be read before any StepFrames.
    EXPECT_TRUE(second.GetObject().IsDestroyed());
    EXPECT_EQ(second.wakes, 0);

    harness.Scenes().LoadScene("Level");
    // The frame gives a pending destruction the chance to happen before the survivor is checked.
    harness.StepFrames(1);
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_FALSE(first.GetObject().IsDestroyed());
    EXPECT_EQ(first.wakes, 1);
}

TEST(Singleton, InstanceClearsWhenDestroyed) {
    {
        // The inner block ends the harness, and with it the manager, before the last check. The
        // instance pointer is shared by the whole process, so a leftover would reach the next
        // test.
        EngineHarness harness;
        harness.Spawn<Manager>("only");
        EXPECT_NE(Manager::Instance(), nullptr);
    }
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(Lifecycle, ApplicationNotificationsReachEnabledComponents) {
    Journal journal;
    EngineHarness harness;
    harness.Spawn<LifecycleRecorder>("on", journal, "on");
    harness.Spawn<LifecycleRecorder>("off", journal, "off").SetEnabled(false);
    harness.StepFrames(1);
    journal.clear();
    // Repeating a state is silent: the second call with true and the second NotifyQuit add no
    // line, and the disabled component hears nothing at all.
    harness.Engine().SetInBackground(true);
    harness.Engine().SetInBackground(true);
    harness.Engine().SetInBackground(false);
    harness.Engine().NotifyQuit();
    harness.Engine().NotifyQuit();
    EXPECT_EQ(journal, (Journal{"on.Background", "on.Foreground", "on.Quit"}));
}
