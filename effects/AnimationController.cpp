/*
 * Writes the variant anew on each enable and does nothing without an animator.
 */
#include "effects/AnimationController.h"

#include "engine/render/Animator.h"

namespace orchard {

void AnimationController::OnEnable() {
    if (auto* animator = GetObject().GetComponentInChildren<engine::Animator>()) animator->SetInteger("Anim", anim_);
}

}  // namespace orchard
