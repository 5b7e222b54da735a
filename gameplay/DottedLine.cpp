/*
 * Draws a line from the object's origin to a local target out of a fixed set of child sprites. The
 * children are made once in Awake, and each LateUpdate shows, places or hides them to fit the
 * current target, so Awake must have filled the list first.
 */
#include "gameplay/DottedLine.h"

#include <cmath>

#include "engine/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

namespace orchard {

DottedLine::DottedLine(std::shared_ptr<const engine::Sprite> segment, int maxSegments, int sortingOrder)
    : segment_(std::move(segment)), maxSegments_(maxSegments), sortingOrder_(sortingOrder) {}

void DottedLine::Awake() {
    segments_.reserve(static_cast<std::size_t>(maxSegments_));
    for (int i = 0; i < maxSegments_; ++i) {
        engine::Object& piece = engine::GetScenes().CreateObject("Segment", &GetTransform());
        auto& renderer = piece.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(segment_);
        renderer.SetSortingOrder(sortingOrder_);
        segments_.push_back(&renderer);
    }
}

void DottedLine::LateUpdate() {
    if (!segment_) return;
    const float length = engine::Vector2{localTarget_.x, localTarget_.y}.Length();
    const float segmentLength = segment_->WorldSize().y;
    // Rounded up, so the last piece may reach past the target: a length of 1.2 with pieces of 0.5
    // shows 3. A zero length shows none.
    const int shown = segmentLength > 0.0f ? std::min(maxSegments_, static_cast<int>(std::ceil(length / segmentLength))) : 0;
    const engine::Vector2 direction = length > 0.0f ? engine::Vector2{localTarget_.x, localTarget_.y} / length : engine::Vector2{};
    for (int i = 0; i < maxSegments_; ++i) {
        engine::Object& piece = segments_[static_cast<std::size_t>(i)]->GetObject();
        const bool visible = i < shown;
        if (piece.ActiveSelf() != visible) piece.SetActive(visible);
        if (!visible) continue;
        // The half step centres each piece in its slot: pieces of 0.5 sit at 0.25, 0.75 and 1.25
        // along the line.
        const engine::Vector2 center = direction * (segmentLength * (static_cast<float>(i) + 0.5f));
        piece.GetTransform().SetLocalPosition({center.x, center.y, 0.0f});
    }
}

}  // namespace orchard
