#pragma once

#include "engine/scene/Prefab.h"
#include "gameplay/FruitKind.h"

namespace orchard {

class GameEventVector2;
struct GameTuning;

/// Sorting orders of the game scene's pictures, back to front.
inline constexpr int kBackgroundOrder = -100;
inline constexpr int kBoxInsideOrder = -50;
inline constexpr int kAimLineOrder = -10;
inline constexpr int kFruitOrder = 0;
inline constexpr int kWallOrder = 10;
inline constexpr int kEffectOrder = 15;
inline constexpr int kDeadlineOrder = 20;
inline constexpr int kCatOrder = 30;
inline constexpr int kFlashOrder = 100;

/// The recipe of a fruit of `kind`: a circle body on the fruit layer with its body picture,
/// face and glasses overlay as children.
[[nodiscard]] engine::Prefab FruitPrefab(FruitKind kind, const GameTuning& tuning, GameEventVector2* screenSizeChanged);

}  // namespace orchard
