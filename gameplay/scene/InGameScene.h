#pragma once

namespace engine {
class SceneManager;
}

namespace orchard {

struct DesignerData;

inline constexpr const char* kInGameSceneName = "InGame";

/// Registers the game scene: the box, its markers and regions, the fruit pool, the controller,
/// the cat and the camera, laid out from the designer's tuning. `data` must outlive the scenes.
void RegisterInGameScene(engine::SceneManager& scenes, DesignerData& data);

}  // namespace orchard
