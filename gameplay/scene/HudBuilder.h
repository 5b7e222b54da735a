#pragma once

namespace engine {
class Transform;
}

namespace orchard {

struct DesignerData;
class InGame;

/// The game's heads-up display, over the screen's safe area: the score and best score at the
/// top left, the next fruit and the settings at the top right, and along the bottom the
/// leaderboards, the skin shop, the ring of evolution, the shop with the coin counter and (in
/// development) the debug tools, above a band left to the banner of the screen pixels
/// `bannerBand` gives for the screen as it is; and in a first game the hint on how to aim. A touch
/// on `cat`'s pictures counts as one on the HUD. Call after the game controller exists.
InGame& BuildHud(DesignerData& data, float (*bannerBand)(), engine::Transform& cat);

}  // namespace orchard
