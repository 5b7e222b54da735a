#pragma once

#include "engine/scene/Prefab.h"

namespace engine {
class RectTransform;
}

namespace orchard {

class InGame;

/// Where paid coins show: two layers that cover the screen, one over the HUD and under the
/// popups for play, one over the popups for payments made in them.
struct CoinLayers {
    engine::RectTransform* play = nullptr;
    engine::RectTransform* overPopups = nullptr;
};

/// Builds the two layers in the active scene, before the pool that fills them.
[[nodiscard]] CoinLayers BuildCoinLayers();
/// The pool's recipe of a flying coin, under the play layer.
[[nodiscard]] engine::Prefab CoinPrefab();
/// The pool's recipe of a floating "+N".
[[nodiscard]] engine::Prefab CoinTextPrefab();
/// The component that pays coins and shows them, flying to `hud`'s counter.
void AddCoinPayout(const CoinLayers& layers, InGame& hud);

}  // namespace orchard
