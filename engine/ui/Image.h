#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture filling its element's rectangle: stretched whole, or sliced so that its borders
/// keep their size and only the middle stretches (panels and buttons of any size from one
/// picture).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    /// Canvas units per texture pixel of a sliced picture's borders.
    [[nodiscard]] float BorderScale() const { return borderScale_; }
    void SetBorderScale(float scale) { borderScale_ = scale; }

    /// The picture's own size in texture pixels: the size that shows it unstretched.
    [[nodiscard]] Vector2 PreferredSize() const;

    void Draw(Graphics& graphics) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    float borderScale_ = 1.0f;
};

}  // namespace engine
