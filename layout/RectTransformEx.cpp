/*
 * Polls the element's size once a frame and raises an event while the driving side differs from
 * the size taken at enabling. The component listens to its own event, so polling and refitting
 * meet only there. Its handler writes the following side first and refits the child scalers
 * second, so a scaler that measures this element sees the new size.
 */
#include "layout/RectTransformEx.h"

#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "layout/UIScaler.h"

namespace orchard {

void RectTransformEx::Awake() {
    rectTransform_ = GetComponent<engine::RectTransform>();
    for (const engine::Transform* child : GetTransform().Children()) {
        if (auto* scaler = child->GetObject().GetComponent<UIScaler>()) scalers_.push_back(scaler);
    }
}

// The reference size is taken before the watch starts, so the first pass compares against the size
// at this enabling.
void RectTransformEx::OnEnable() {
    onSizeDeltaChangedEvent_.AddListener<&RectTransformEx::OnSizeDeltaChanged>(this);
    if (rectTransform_) oldSize_ = rectTransform_->SizeDelta();
    StartTask(Co_WatchSize());
}

void RectTransformEx::OnDisable() { onSizeDeltaChangedEvent_.RemoveListener<&RectTransformEx::OnSizeDeltaChanged>(this); }

engine::Task RectTransformEx::Co_WatchSize() {
    while (true) {
        if (rectTransform_) {
            const engine::Vector2 size = rectTransform_->SizeDelta();
            // The first size stays the reference: a changed element is refitted on every frame.
            const bool changed = (setup_.maintainRatio == MaintainRatioKind::Vertical && size.x != oldSize_.x) ||
                                 (setup_.maintainRatio == MaintainRatioKind::Horizontal && size.y != oldSize_.y);
            if (changed) onSizeDeltaChangedEvent_.Invoke();
        }
        co_await engine::NextFrame();
    }
}

void RectTransformEx::OnSizeDeltaChanged() {
    MaintainRatio();
    for (UIScaler* scaler : scalers_) scaler->Fit();
}

// With Vertical, a ratio of 4:3, a width of 200 and an extra of {0, 10}, the height becomes 10 +
// 200 * 3 / 4 = 160. The written size is read back on the next frame, so an extra on the driving
// side would be added again each time. None, Auto and a zero divisor leave the size alone.
void RectTransformEx::MaintainRatio() {
    if (rectTransform_ == nullptr) return;
    const engine::Vector2 size = rectTransform_->SizeDelta();
    const engine::Vector2 ratio = setup_.ratio;
    const engine::Vector2 extra = setup_.fixedAdditionalSize;
    if (setup_.maintainRatio == MaintainRatioKind::Vertical && ratio.x != 0.0f) {
        rectTransform_->SetSizeDelta({size.x + extra.x, extra.y + size.x * ratio.y / ratio.x});
    } else if (setup_.maintainRatio == MaintainRatioKind::Horizontal && ratio.y != 0.0f) {
        rectTransform_->SetSizeDelta({extra.x + size.y * ratio.x / ratio.y, size.y + extra.y});
    }
}

}  // namespace orchard
