#pragma once

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "tests/common/TemporaryFolder.h"

namespace orchard::testing {

/// Options for a headless engine whose screen is `width` x `height` pixels.
[[nodiscard]] engine::EngineOptions ScreenOptions(int width, int height);

/// Boots a headless engine on the virtual clock with a fresh data folder, or on the data folder
/// the options name (a restart on an earlier run's folder), so tests step exact frames, inject
/// touches and send notifications the way the platform would.
class EngineHarness {
public:
    explicit EngineHarness(engine::EngineOptions options = {});
    ~EngineHarness();

    [[nodiscard]] engine::Engine& Engine() { return *engine_; }
    [[nodiscard]] engine::SceneManager& Scenes() { return engine_->GetScenes(); }
    [[nodiscard]] engine::Time& Time() { return engine_->GetTime(); }
    [[nodiscard]] engine::Input& Input() { return engine_->GetInput(); }
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder_; }

    /// Runs `count` frames of one target frame each (1/60 s unless the test sets another rate).
    void StepFrames(int count = 1);
    /// Runs frames until `seconds` of unscaled time have passed since now.
    void StepSeconds(double seconds);
    /// A finger that goes down and comes up at a screen point, over the next frames.
    void Tap(engine::Vector2 screenPoint);

    /// A new object in the active scene with one component of type T.
    template <typename T, typename... Args>
    T& Spawn(const std::string& name, Args&&... args) {
        return Scenes().CreateObject(name).template AddComponent<T>(std::forward<Args>(args)...);
    }

private:
    TemporaryFolder freshFolder_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace orchard::testing
