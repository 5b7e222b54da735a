#pragma once

namespace engine {
class SceneManager;
}

namespace orchard {

struct DesignerData;

inline constexpr const char* kTitleSceneName = "Title";

/// Registers the title scene: the title artwork over a sunburst, and a start button that goes
/// to the game. `data` must outlive the scenes.
void RegisterTitleScene(engine::SceneManager& scenes, DesignerData& data);

}  // namespace orchard
