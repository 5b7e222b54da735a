#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Color.h"

namespace engine {
class Canvas;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace orchard {

/// Keeps an element of the HUD that draws nothing over the cat on the box, so that a touch on the
/// cat is a touch on the interface, which neither aims nor drops. It covers the pictures under
/// `cat` as the last frame showed them, whatever they show and however they move, but never the
/// held fruit hanging under the cat, which the player may grab to aim; and it lets touches through
/// while the last chance waits for a fruit to be picked, as the box may be piled up to the cat.
class CatHitArea : public engine::Component {
public:
    CatHitArea(engine::Transform& cat, engine::Canvas& canvas, engine::Image& area) : cat_(cat), canvas_(canvas), area_(area) {}

protected:
    void LateUpdate() override;

private:
    /// The world rectangle the cat's pictures cover; nothing when none shows.
    [[nodiscard]] std::optional<engine::Rect> CatBounds();

    engine::Transform& cat_;
    engine::Canvas& canvas_;
    engine::Image& area_;
    // Gathered once: following the cat neither allocates nor searches its parts every frame.
    std::vector<engine::SpriteRenderer*> pictures_;
};

}  // namespace orchard
