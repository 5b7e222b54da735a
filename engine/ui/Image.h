#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class Graphics;

/// A picture filling its element's rectangle: stretched whole, or sliced so that its borders
/// keep their size and only the middle stretches (panels and buttons of any size from one
/// picture). Catches touches unless told not to.
class Image : public Component {
public:
    enum class Type { Simple, Sliced };

    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    [[nodiscard]] Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    /// Whether touches on it count as touches on the interface.
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// Canvas units per texture pixel of a sliced picture's borders.
    [[nodiscard]] float BorderScale() const { return borderScale_; }
    void SetBorderScale(float scale) { borderScale_ = scale; }

    /// Draws the picture over its element (engine side).
    void Draw(Graphics& graphics) const;

protected:
    void OnDisable() override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    Type type_ = Type::Simple;
    bool raycastTarget_ = true;
    float borderScale_ = 1.0f;
};

}  // namespace engine
