/*
 * Runs visual effects in a headless engine and checks where they stand at chosen moments. A test
 * builds its objects through the harness, starts an effect, steps a known number of frames or
 * seconds, and reads the transform, picture, free list or callback counts. The clock is virtual,
 * so the expected values can be worked out by hand from the durations. Several tests set the time
 * scale to 0, which tells effects on unscaled time from those that wait for game time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/AnimationController.h"
#include "effects/Effect.h"
#include "effects/ObjectShaker.h"
#include "effects/SpriteEffect.h"
#include "effects/Tween.h"
#include "effects/TweenTarget.h"
#include "effects/TrailController.h"
#include "effects/TweenUI.h"
#include "effects/UISpriteAnimation.h"
#include "engine/ui/Image.h"
#include "effects/ZRotation.h"
#include "engine/Services.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"
#include "gameplay/ObjectPool.h"
#include "tests/common/EngineHarness.h"

using orchard::testing::EngineHarness;

namespace {

// A callback that counts its calls. It holds a pointer, so copies of it add to the same number,
// which has to outlive them.
struct Counter {
    int* count;
    void operator()() const { ++*count; }
};

// Blank sprites, each its own object, so tests tell them apart by address alone.
std::vector<std::shared_ptr<const engine::Sprite>> Frames(int count) {
    std::vector<std::shared_ptr<const engine::Sprite>> frames;
    for (int i = 0; i < count; ++i) frames.push_back(std::make_shared<const engine::Sprite>());
    return frames;
}

/// A pool of one kind, made by `build`, in a headless engine stepping one physics step a frame.
class PooledEffectFixture : public ::testing::Test {
protected:
    void MakePool(std::function<void(engine::Object&)> build) {
        harness.Time().SetFixedDeltaTime(1.0f / 60.0f);
        // The prefab keeps its own copy of build, as the pool may call it after MakePool has
        // returned.
        std::vector<orchard::ObjectPoolElement> elements{{engine::Prefab{"effect", [build](engine::Transform* parent) {
                                                              engine::Object& object = engine::GetScenes().CreateObject("effect", parent);
                                                              build(object);
                                                              return &object;
                                                          }}}};
        pool = &harness.Spawn<orchard::ObjectPool>("pool", std::move(elements), 1);
    }

    // Counts entries rather than asking whether there is one, so an object returned twice shows up
    // as 2.
    [[nodiscard]] long TimesInFreeList(const engine::Object* object) const {
        const auto& list = pool->FreeList(0);
        return std::count(list.begin(), list.end(), object);
    }

    EngineHarness harness;
    // Owned by the harness's scene; null until MakePool has run.
    orchard::ObjectPool* pool = nullptr;
};

}  // namespace

TEST_F(PooledEffectFixture, EffectReturnsToThePoolOnceWhenItsTimeIsUp) {
    MakePool([](engine::Object& object) { object.AddComponent<orchard::Effect>(0.5f); });
    engine::Object* effect = pool->Allocate(0);
    // The effect lasts 0.5 s: at 0.45 s it still shows, and at 0.55 s it is gone.
    harness.StepSeconds(0.45);
    EXPECT_TRUE(effect->ActiveSelf());
    harness.StepSeconds(0.1);
    EXPECT_FALSE(effect->ActiveSelf());
    // Time well past the end, in which a second return to the pool would show.
    harness.StepSeconds(1.0);
    EXPECT_EQ(TimesInFreeList(effect), 1);
}

TEST_F(PooledEffectFixture, FlipbookShowsEachPictureItsShareAndReturnsOnce) {
    const auto frames = Frames(4);
    MakePool([frames](engine::Object& object) {
        object.AddComponent<engine::SpriteRenderer>();
        object.AddComponent<orchard::SpriteEffect>(frames, 1.0f, engine::Curve::Linear({{0.0f, 1.0f}, {1.0f, 0.0f}}));
    });
    engine::Object* effect = pool->Allocate(0);
    auto* renderer = effect->GetComponent<engine::SpriteRenderer>();
    std::vector<int> shownAt;  // the frame (of 60 a second) at which each picture first shows
    // The effect should end after 60 frames; the limit of 70 leaves some slack and stops the loop
    // if it never does.
    for (int frame = 1; frame <= 70 && effect->ActiveSelf(); ++frame) {
        const auto* sprite = renderer->GetSprite().get();
        // A sprite that is not in the list gets index 4, one past the last, which would add a
        // fifth entry and fail the count below.
        const auto index = std::find_if(frames.begin(), frames.end(), [sprite](const auto& f) { return f.get() == sprite; }) - frames.begin();
        // Pictures come in order, so the index reaches the list's size only when a new one first
        // shows: with two noted, index 1 adds nothing and index 2 adds the third.
        if (static_cast<std::size_t>(index) >= shownAt.size()) shownAt.push_back(frame);
        harness.StepFrames(1);
    }
    EXPECT_EQ(shownAt.size(), 4u);
    for (std::size_t i = 1; i < shownAt.size(); ++i) EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 15, 1) << "a quarter second each";
    EXPECT_FALSE(effect->ActiveSelf());
    harness.StepFrames(30);
    EXPECT_EQ(TimesInFreeList(effect), 1);
}

TEST(ObjectShaker, JumpsInsideItsBoxAndEndsAtTheOriginWhilePaused) {
    EngineHarness harness;
    harness.Time().SetTimeScale(0.0f);
    orchard::ObjectShaker::Settings settings;
    settings.duration = 0.3f;
    settings.period = 0.05f;
    auto& shaker = harness.Spawn<orchard::ObjectShaker>("camera", settings);
    shaker.GetTransform().SetLocalPosition({2.0f, 3.0f, 0.0f});
    // Switched off and on after the move, so the shaker is enabled at (2, 3), the place it has to
    // end at.
    shaker.GetObject().SetActive(false);
    shaker.GetObject().SetActive(true);
    shaker.Shake();
    bool moved = false;
    // 30 frames are 0.5 s, longer than the 0.3 s shake, so a shake that fails to stop is caught by
    // the check after the loop.
    for (int frame = 0; frame < 30 && shaker.IsShakeOn(); ++frame) {
        const engine::Vector3 at = shaker.GetTransform().LocalPosition();
        if (at != engine::Vector3{2.0f, 3.0f, 0.0f}) {
            moved = true;
            // The limit holds for the position itself, not for its distance from (2, 3).
            EXPECT_LE(std::abs(at.x), settings.max.x);
            EXPECT_LE(std::abs(at.y), settings.max.y);
        }
        harness.StepFrames(1);
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(shaker.IsShakeOn());
    EXPECT_EQ(shaker.GetTransform().LocalPosition(), (engine::Vector3{2.0f, 3.0f, 0.0f}));
}

TEST(Tween, PlaysOnUnscaledTimeWhilePausedAndHidesWhenDone) {
    EngineHarness harness;
    orchard::Tween::Script script;
    script.positions = {{0.5f, {-4.0f, 0.0f}, {0.0f, 0.0f}}, {0.5f, {0.0f, 0.0f}, {4.0f, 0.0f}}};
    script.eventDuration = 0.2f;
    int fired = 0;
    int finished = 0;
    int interrupted = 0;
    script.events = {{0.1f, Counter{&fired}}};
    auto& tween = harness.Spawn<orchard::Tween>("cutIn", script);
    tween.GetObject().SetActive(false);
    harness.Time().SetTimeScale(0.0f);
    tween.DoTween(Counter{&finished}, Counter{&interrupted}, 0.2f);
    EXPECT_TRUE(tween.GetObject().ActiveSelf());
    // At 0.25 s the event at 0.1 s and the interrupt at 0.2 s are both past, while the first leg
    // from -4 to 0 is half done, at -2.
    harness.StepSeconds(0.25);
    EXPECT_NEAR(tween.GetTransform().LocalPosition().x, -2.0f, 0.2f) << "halfway along the first leg";
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(interrupted, 1);
    // 1.25 s in total, past the two legs of 0.5 s each.
    harness.StepSeconds(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(interrupted, 1) << "once per play";
    EXPECT_FALSE(tween.GetObject().ActiveSelf());
}

namespace {

orchard::TweenUI::Script PopScript() {
    orchard::TweenUI::Script script;
    script.scaleDuration = 0.3f;
    // The curve ends at 1.2 on purpose: only an effect that sets the scale to 1 itself can pass
    // the test's last check.
    const engine::Curve pop = engine::Curve::Linear({{0.0f, 0.5f}, {0.5f, 1.3f}, {1.0f, 1.2f}});
    script.scaleX = pop;
    script.scaleY = pop;
    script.scaleZ = pop;
    return script;
}

}  // namespace

TEST(TweenUI, PopWaitsForGameTimeAndAlwaysEndsAtUnitScale) {
    EngineHarness harness;
    auto& element = harness.Spawn<orchard::TweenUI>("element", PopScript());
    harness.Time().SetTimeScale(0.0f);
    harness.StepFrames(1);
    element.TweenScale();
    harness.StepFrames(30);
    EXPECT_FLOAT_EQ(element.GetTransform().LocalScale().x, 0.5f) << "paused: the pop stands at its start";
    harness.Time().SetTimeScale(1.0f);
    // Half of the 0.3 s pop, where the curve peaks at 1.3. The paused frames before it must not
    // count, or the pop would be over by now.
    harness.StepSeconds(0.15);
    EXPECT_GT(element.GetTransform().LocalScale().x, 1.0f);
    harness.StepSeconds(0.3);
    EXPECT_EQ(element.GetTransform().LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f})) << "not the curves' last value, 1.2";
}

TEST(TweenUI, SlideRunsWhilePausedEndsOnItsPointAndReportsTwoFramesLater) {
    EngineHarness harness;
    orchard::TweenUI::Script script;
    script.positions = {{0.5f, {0.0f, -300.0f}, {0.0f, 0.0f}}};
    auto& element = harness.Spawn<orchard::TweenUI>("popup", script);
    struct EndListener {
        int heard = 0;
        void Hear() { ++heard; }
    } listener;
    // The event keeps the listener's address. The listener is a local that goes before the
    // harness, so it is removed at the end of the test while both still exist.
    element.OnTweenEnd().AddListener<&EndListener::Hear>(&listener);
    int callbacks = 0;
    int interrupts = 0;
    harness.StepFrames(1);
    harness.Time().SetTimeScale(0.0f);
    element.TweenPosition(Counter{&callbacks}, Counter{&interrupts}, 0.1f);
    // Exactly the slide's length: the element is on its point, but the end has not been reported
    // yet.
    harness.StepSeconds(0.5);
    EXPECT_EQ(element.GetTransform().LocalPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(callbacks, 0);
    harness.StepFrames(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(listener.heard, 1);
    // Played again without callbacks, and past the 0.1 s mark, to show that the first play's
    // interrupt does not fire a second time.
    element.TweenPosition();
    harness.StepSeconds(1.0);
    EXPECT_EQ(interrupts, 1) << "the interrupt fires once in the component's life";
    element.OnTweenEnd().RemoveListener<&EndListener::Hear>(&listener);
}

TEST(ZRotation, SpinnersSwitchedOnAtDifferentTimesShowTheSameAngle) {
    EngineHarness harness;
    auto& early = harness.Spawn<orchard::ZRotation>("early");
    harness.Time().SetTimeScale(0.0f);
    harness.StepSeconds(1.0);
    auto& late = harness.Spawn<orchard::ZRotation>("late");
    harness.StepFrames(2);
    // The late spinner has turned for only two frames, so equal angles mean the angle comes from
    // the shared clock and not from each spinner's own age.
    EXPECT_FLOAT_EQ(late.GetTransform().LocalEulerAngles().z, early.GetTransform().LocalEulerAngles().z);
    // 50 degrees a second over 1 s and two frames is about 51.67.
    EXPECT_NEAR(early.GetTransform().LocalEulerAngles().z, 50.0f * (1.0f + 2.0f / 60.0f), 0.01f) << "unscaled: it turns while paused";
}

TEST(UISpriteAnimation, ALoopShowsSpriteZeroOnlyAtTheStart) {
    EngineHarness harness;
    harness.Time().SetFixedDeltaTime(1.0f / 60.0f);
    const auto frames = Frames(4);
    engine::Object& object = harness.Scenes().CreateObject("spinner");
    // Inactive while it is put together, so the image and the animation are both there when the
    // object is switched on.
    object.SetActive(false);
    auto& image = object.AddComponent<engine::Image>();
    object.AddComponent<orchard::UISpriteAnimation>(frames, 0.4f, true, engine::Curve());
    object.SetActive(true);
    std::vector<long> shown;
    for (int frame = 0; frame < 60; ++frame) {
        const long index = std::find(frames.begin(), frames.end(), image.GetSprite()) - frames.begin();
        // Notes a picture only when it changes, so the list holds the order of pictures and not
        // how long each one stayed.
        if (shown.empty() || shown.back() != index) shown.push_back(index);
        harness.StepFrames(1);
    }
    ASSERT_GE(shown.size(), 8u);
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0), 1) << "after the first cycle: 1, 2, 3, 1, 2, 3, ...";
    EXPECT_EQ(shown[1], 1);
    // Entries 0 to 3 are the pictures 0, 1, 2, 3; entry 4 opens the second cycle, with 1 instead
    // of 0.
    EXPECT_EQ(shown[4], 1);
}

TEST(TweenTarget, BlendsCapturedPosesTheShortWayRound) {
    EngineHarness harness;
    harness.Time().SetFixedDeltaTime(0.1f);
    engine::Object& group = harness.Scenes().CreateObject("group");
    auto& tween = group.AddComponent<orchard::CapturedTween>(1.0f, 0.0f, true);
    engine::Object& element = harness.Scenes().CreateObject("element", &group.GetTransform());
    auto& target = element.AddComponent<orchard::TweenTarget>();
    tween.FindTargets();
    ASSERT_EQ(tween.Targets().size(), 1u);
    element.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    // Each capture stores the pose the element has at that moment, so the pose is set before the
    // call.
    target.Capture(0.0f, true);
    element.GetTransform().SetLocalPosition({100.0f, 0.0f, 0.0f});
    element.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    target.Capture(1.0f, true);
    // The element still stands in the second pose, at x = 100; this puts it back into the first.
    tween.Initialize();
    EXPECT_EQ(element.GetTransform().LocalPosition().x, 0.0f);
    tween.DoTween();
    harness.StepFrames(5);
    // Both values are those at 0.6 of the way: 0.6 x 100 = 60, and 350 + 0.6 x 20 = 362. The angle
    // is not wrapped to 2.
    EXPECT_NEAR(element.GetTransform().LocalPosition().x, 60.0f, 0.5f);
    EXPECT_NEAR(element.GetTransform().LocalEulerAngles().z, 362.0f, 0.1f) << "350 to 10 turns through 360, not back";
}

TEST(AnimationController, PicksTheVariantTheAnimatorPlays) {
    EngineHarness harness;
    const auto calm = Frames(2);
    const auto excited = Frames(2);
    engine::Object& object = harness.Scenes().CreateObject("character");
    object.SetActive(false);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    // Ten pictures a second give each one 0.1 s: at 0.15 s the second shows, and at 0.25 s the
    // two-picture loop is back at the first.
    auto& animator = object.AddComponent<engine::Animator>(std::vector<engine::Animator::State>{{"Run", "Anim", {calm, excited}, 10.0f, true}});
    // Variant 1 is the second list, excited.
    object.AddComponent<orchard::AnimationController>(1);
    object.SetActive(true);
    animator.Play("Run");
    EXPECT_EQ(renderer.GetSprite(), excited[0]);
    harness.StepSeconds(0.15);
    EXPECT_EQ(renderer.GetSprite(), excited[1]);
    harness.StepSeconds(0.1);
    EXPECT_EQ(renderer.GetSprite(), excited[0]) << "it loops";
}

TEST(TrailController, TrailPointsLastAsLongAsTheGameHasRun) {
    EngineHarness harness;
    engine::TrailRenderer::Settings settings;
    settings.maxPoints = 200;
    settings.minVertexDistance = 0.0f;
    engine::Object& coin = harness.Scenes().CreateObject("coin");
    coin.AddComponent<engine::TrailRenderer>(settings);
    coin.AddComponent<orchard::TrailController>();
    for (int frame = 0; frame < 60; ++frame) {
        // The coin moves every frame and the minimum distance is 0, so each frame leaves a point:
        // 60 in all, well under the limit of 200.
        coin.GetTransform().SetLocalPosition({0.01f * static_cast<float>(frame), 0.0f, 0.0f});
        harness.StepFrames(1);
    }
    auto* trail = coin.GetComponent<engine::TrailRenderer>();
    // 60 frames of 1/60 s make 1 s; the tolerance allows for about one frame.
    EXPECT_NEAR(trail->Time(), 1.0f, 0.02f);
    EXPECT_EQ(trail->PointCount(), 60) << "nothing has aged past the game's own age";
    coin.SetActive(false);
    EXPECT_EQ(trail->PointCount(), 0);
}
