#pragma once

#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/scene/InGameScene.h"
#include "tests/common/EngineHarness.h"

namespace orchard::testing {

/// The game scene as the game builds it, from the designer data in data/, on a headless engine.
/// The first frame has run: the controller holds its first fruit and has tried the saved game.
class InGameFixture : public ::testing::Test {
protected:
    InGameFixture() { Boot(); }
    ~InGameFixture() override { harness.Scenes().DestroyAll(); }

    /// Loads the game scene afresh (after a test wrote a saved game, say) and runs its first frame.
    void Boot() {
        data.Load();
        RegisterInGameScene(harness.Scenes(), data);
        harness.Scenes().LoadScene(kInGameSceneName);
        harness.StepFrames(1);
    }

    [[nodiscard]] GameManager& Game() const { return *GameManager::Instance(); }
    [[nodiscard]] ObjectPool& Pool() const { return *ObjectPool::Instance(); }

    /// The screen point over a world point, for touches.
    [[nodiscard]] engine::Vector2 ScreenOf(engine::Vector2 world) const {
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {screen.x, screen.y};
    }

    EngineHarness harness;
    DesignerData data;
};

}  // namespace orchard::testing
