#pragma once

#include <array>

namespace engine {
class Object;
}

namespace orchard {

class GameEventVector2;
class GoogleSheetTable;
class Tween;

/// The celebrations of the largest merges: four cut-ins that slide across the box, three
/// fanfare banners and the fireworks, all hidden until called.
struct Celebrations {
    std::array<Tween*, 4> doges{};
    engine::Object* fanfare01 = nullptr;
    engine::Object* fanfare02 = nullptr;
    engine::Object* fanfare03 = nullptr;
    engine::Object* fireworks = nullptr;
};

/// Builds the celebrations in the active scene; `viewHalfWidth` is how far the cut-ins start
/// and leave off-screen. The banners keep to the screen's width as it changes, and each carries
/// its word from `texts` in the player's language.
[[nodiscard]] Celebrations BuildCelebrations(float viewHalfWidth, GameEventVector2* screenSizeChanged, const GoogleSheetTable* texts);

}  // namespace orchard
