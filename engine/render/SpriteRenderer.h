#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite at its object's transform, tinted, in the order of its sorting order and
/// then its depth (farther first).
///
/// Two overrides belong to this renderer alone, so many renderers can share one look while
/// each fades or flashes on its own: `AdditionalColor` brightens each colour channel towards
/// white by that fraction, and `Alpha` scales the opacity.
class SpriteRenderer : public Component {
public:
    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// Per channel, 0 keeps the colour and 1 makes it white; the alpha channel is not used.
    [[nodiscard]] Color AdditionalColor() const { return additionalColor_; }
    void SetAdditionalColor(Color color) { additionalColor_ = color; }
    /// Multiplies the tint's alpha; 0 hides the sprite.
    [[nodiscard]] float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    /// Lower orders are drawn first; equal orders are sorted by depth.
    [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    [[nodiscard]] bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    [[nodiscard]] bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    Color additionalColor_ = {0.0f, 0.0f, 0.0f, 1.0f};
    float alpha_ = 1.0f;
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
