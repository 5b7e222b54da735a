/*
 * Multiplies the target's local size by a ratio and uses the result as scale.
 */
#include "layout/UIScaler.h"

#include "engine/ui/RectTransform.h"

namespace orchard {

void UIScaler::Fit() {
    const engine::Rect size = target_.LocalRect();
    GetTransform().SetLocalScale({size.width * ratio_.x, size.height * ratio_.y, 1.0f});
}

}  // namespace orchard
