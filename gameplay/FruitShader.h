#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace orchard {

/// The colour effect of one fruit picture: an additional colour that brightens it towards white
/// and an alpha that fades it, handed to its renderer as that renderer's own overrides, so every
/// fruit is coloured and faded on its own while all share one look.
class FruitShader : public engine::Component {
public:
    /// The additional colour; writing it changes nothing on screen until `UpdateShader`.
    [[nodiscard]] engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    /// The opacity from 0 to 1; writing it changes nothing on screen until `UpdateShader`.
    [[nodiscard]] float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    /// Hands the current values to the renderer.
    void UpdateShader();

protected:
    void Awake() override;

private:
    engine::SpriteRenderer* renderer_ = nullptr;
    engine::Color color_{0.0f, 0.0f, 0.0f, 0.0f};
    float alpha_ = 1.0f;
};

}  // namespace orchard
