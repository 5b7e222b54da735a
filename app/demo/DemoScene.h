#pragma once

namespace engine {
class SceneManager;
}

namespace orchard {

inline constexpr const char* kDemoSceneName = "Demo";

/// A box whose floor and walls catch circles of several sizes falling in under physics.
void RegisterDemoScene(engine::SceneManager& scenes);

}  // namespace orchard
