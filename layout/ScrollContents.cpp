#include "layout/ScrollContents.h"

#include "engine/ui/RectTransform.h"

namespace orchard {

void ScrollContents::Awake() {
    float offset = 0.0f;
    for (const engine::Transform* child : content_.GetTransform().Children()) {
        auto* item = child->GetObject().GetComponent<engine::RectTransform>();
        if (item == nullptr) continue;
        contents_.push_back(item);
        contentPosition_.push_back(offset);
        const engine::Rect size = item->LocalRect();
        offset += kind_ == ScrollContentsKind::Horizontal ? size.width : size.height;
    }
}

void ScrollContents::Navigate(int index) {
    if (index < 0 || index >= static_cast<int>(contentPosition_.size())) return;
    const engine::Vector2 at = content_.AnchoredPosition();
    const float offset = contentPosition_[static_cast<std::size_t>(index)];
    // A strip moves up to bring later items into a vertical list, and left in a horizontal one.
    content_.SetAnchoredPosition(kind_ == ScrollContentsKind::Vertical ? engine::Vector2{at.x, offset} : engine::Vector2{-offset, at.y});
}

}  // namespace orchard
