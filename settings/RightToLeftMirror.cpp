/*
 * Swaps the sides of this object's direct children for right-to-left languages. Awake records each
 * child's designed layout once, and Apply computes from that record, so switching back and forth
 * adds no drift. Children added after Awake are left alone, and the recorded ones must live as
 * long as this component may still apply a language.
 */
#include "settings/RightToLeftMirror.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/Variables.h"

namespace orchard {

void RightToLeftMirror::Awake() {
    for (engine::Transform* child : GetTransform().Children()) {
        if (auto* element = child->GetObject().GetComponent<engine::RectTransform>()) {
            designed_.push_back({element, element->AnchorMin(), element->AnchorMax(), element->Pivot(), element->AnchoredPosition()});
        }
    }
}

void RightToLeftMirror::OnEnable() {
    // Applied by hand first, since the language may have changed while nothing was listening.
    Apply(language_->Value());
    language_->OnValueChanged().AddListener<&RightToLeftMirror::Apply>(this);
}

void RightToLeftMirror::OnDisable() { language_->OnValueChanged().RemoveListener<&RightToLeftMirror::Apply>(this); }

void RightToLeftMirror::Apply(Language language) {
    const bool mirrored = IsRightToLeft(language);
    for (const Designed& designed : designed_) {
        if (!mirrored) {
            designed.element->SetAnchors(designed.anchorMin, designed.anchorMax);
            designed.element->SetPivot(designed.pivot);
            designed.element->SetAnchoredPosition(designed.position);
            continue;
        }
        // The two x anchors trade places as they are reflected, which keeps the minimum below the
        // maximum: 0 and 0.25 become 0.75 and 1. With pivot 0 and position 20, the child ends at
        // pivot 1 and position -20, the same distance from the opposite side.
        designed.element->SetAnchors({1.0f - designed.anchorMax.x, designed.anchorMin.y}, {1.0f - designed.anchorMin.x, designed.anchorMax.y});
        designed.element->SetPivot({1.0f - designed.pivot.x, designed.pivot.y});
        designed.element->SetAnchoredPosition({-designed.position.x, designed.position.y});
    }
}

}  // namespace orchard
