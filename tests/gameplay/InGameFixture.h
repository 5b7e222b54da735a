#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/scene/InGameScene.h"
#include "sdk/mediation/AdFill.h"
#include "tests/common/EngineHarness.h"

namespace orchard::testing {

/// The game scene as the game builds it, from the designer data in data/, on a headless engine.
/// The first frame has run: the controller holds its first fruit and has tried the saved game.
class InGameFixture : public ::testing::Test {
protected:
    /// `online` is how the run reaches the game service, as the runner's options say.
    explicit InGameFixture(engine::EngineOptions options = {}, OnlineOptions online = {}) : harness(options) {
        data.onlineForRun = std::move(online);
        Boot();
    }
    ~InGameFixture() override { harness.Scenes().DestroyAll(); }

    /// Loads the game scene afresh (after a test wrote a saved game, say) and runs its first frame.
    void Boot() {
        BuildScene();
        harness.StepFrames(1);
    }

    /// Loads the game scene afresh without running a frame: the controller is awake and has not
    /// loaded the saved game yet. The designer data is read once; later boots start its variables
    /// from their initial values again, as a restart of the game would.
    void BuildScene() {
        if (!dataLoaded_) {
            data.Load();
            // Play meets no ads unless a test asks for them: a house ad over the screen would take
            // the touches a test aims at the box.
            data.adFillForRun = sdk::AdFill::NoFill;
            RegisterInGameScene(harness.Scenes(), data);
            dataLoaded_ = true;
        } else {
            data.variables.MakeAllLive();
        }
        harness.Scenes().LoadScene(kInGameSceneName);
    }

    [[nodiscard]] GameManager& Game() const { return *GameManager::Instance(); }
    [[nodiscard]] ObjectPool& Pool() const { return *ObjectPool::Instance(); }

    /// The screen point over a world point, for touches.
    [[nodiscard]] engine::Vector2 ScreenOf(engine::Vector2 world) const {
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {screen.x, screen.y};
    }

    /// Every fruit in play except the held one, in the order they were enabled.
    [[nodiscard]] std::vector<Fruit*> BoxFruits() const {
        std::vector<Fruit*> fruits;
        for (Fruit* fruit : Fruit::ActivatedFruits()) {
            if (fruit != Game().CurrentFruit()) fruits.push_back(fruit);
        }
        return fruits;
    }

    [[nodiscard]] int CountInBox(FruitKind kind) const {
        int count = 0;
        for (const Fruit* fruit : BoxFruits()) count += fruit->Kind() == kind;
        return count;
    }

    /// A fruit placed the way the saved game places one, then kept where it is: no gravity.
    Fruit& FloatFruit(FruitKind kind, engine::Vector2 position) {
        Fruit* fruit = Game().CreateFruit(static_cast<ObjectPoolKind>(kind), {position.x, position.y, 0.0f}, {});
        EXPECT_NE(fruit, nullptr);
        fruit->Rigid().SetGravityScale(0.0f);
        return *fruit;
    }

    /// The world radius of a fruit of `kind`.
    [[nodiscard]] float RadiusOf(FruitKind kind) const { return data.fruits.DataOf(kind).Radius * 0.61f; }

    /// Overlap of two fruits placed to touch: within the physics' slop, so they stay put and touching.
    static constexpr float kTouchOverlap = 0.004f;

    /// Two floating fruits of `kind`, one on top of the other, low in the box; returns the point
    /// where they touch.
    engine::Vector2 StackTwo(FruitKind kind) {
        const float radius = RadiusOf(kind);
        const float lowerY = Game().BottomY() + radius + 0.5f;
        FloatFruit(kind, {0.0f, lowerY});
        FloatFruit(kind, {0.0f, lowerY + 2.0f * radius - kTouchOverlap});
        return {0.0f, lowerY + radius - kTouchOverlap * 0.5f};
    }

    /// A finger that aims at world x on the drop height, then lets go: the player's drop.
    void TapAt(float worldX) {
        const engine::Vector2 point = ScreenOf({worldX, Game().DropY()});
        harness.Input().PressFinger(0, point);
        harness.StepFrames(1);
        harness.Input().ReleaseFinger(0, point);
        harness.StepFrames(1);
    }

    EngineHarness harness;
    DesignerData data;

private:
    bool dataLoaded_ = false;
};

}  // namespace orchard::testing
