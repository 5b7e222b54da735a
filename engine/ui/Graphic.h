#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Graphics;

/// Something an element shows: a picture or a text. It has a colour of its own, a state tint
/// that widgets set (a pressed button darkens, a disabled one fades) without touching that
/// colour, and it catches touches unless told not to.
class Graphic : public Component {
public:
    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// Multiplies the colour; owned by the widget that drives the element's look.
    [[nodiscard]] Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    /// The colour it is drawn with.
    [[nodiscard]] Color DrawColor() const { return color_ * stateTint_; }
    /// Whether touches on it count as touches on the interface.
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    /// Draws it over its element (engine side).
    virtual void Draw(Graphics& graphics) const = 0;

protected:
    void OnDisable() override;

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
