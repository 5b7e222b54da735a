#pragma once

namespace engine {
class SceneManager;
}

namespace orchard {

struct DesignerData;

inline constexpr const char* kSplashSceneName = "Splash";

/// Registers the splash scene, where the application starts: the studio's logo on a warm
/// background, then the game. `data` must outlive the scenes.
void RegisterSplashScene(engine::SceneManager& scenes, DesignerData& data);

}  // namespace orchard
