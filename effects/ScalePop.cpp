#include "effects/ScalePop.h"

#include "engine/Services.h"
#include "engine/time/Time.h"

namespace orchard {

namespace {
// The pop-in never starts the picture smaller than this; a smaller scale would be a picture
// something else shrank, which the spring leaves alone.
constexpr float kSmallestPicture = 0.05f;
}  // namespace

void ScalePop::OnEnable() {
    startedAt_ = engine::GetTime().UnscaledTime();
    popping_ = true;
    SetScale(1.0f);
}

void ScalePop::OnDisable() {
    popping_ = false;
    SetScale(1.0f);
}

void ScalePop::LateUpdate() {
    if (!popping_) return;
    const auto elapsed = static_cast<float>(engine::GetTime().UnscaledTime() - startedAt_);
    const float picture = picture_.LocalScale().x;
    if (elapsed >= seconds_ || picture < kSmallestPicture) {
        popping_ = false;
        SetScale(1.0f);
        return;
    }
    SetScale(shown_.Evaluate(elapsed) / picture);
}

void ScalePop::SetScale(float scale) { GetTransform().SetLocalScale({scale, scale, 1.0f}); }

}  // namespace orchard
