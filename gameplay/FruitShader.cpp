#include "gameplay/FruitShader.h"

#include "engine/render/SpriteRenderer.h"

namespace orchard {

void FruitShader::Awake() {
    renderer_ = GetComponent<engine::SpriteRenderer>();
    if (renderer_ == nullptr) return;
    // The tint keeps its colour; opacity is this component's alone from now on.
    renderer_->SetColor(renderer_->GetColor().WithAlpha(1.0f));
    alpha_ = renderer_->Alpha();
    color_ = {0.0f, 0.0f, 0.0f, 0.0f};
}

void FruitShader::UpdateShader() {
    if (renderer_ == nullptr) return;
    renderer_->SetAdditionalColor(color_);
    renderer_->SetAlpha(alpha_);
}

}  // namespace orchard
