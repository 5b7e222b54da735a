/*
 * Pulses the line's alpha once fruits have occupied its trigger for longer than `kFruitDuration`.
 * The trigger callbacks keep a list of the ids inside, and the fixed step asks only whether that
 * list is empty. The wait therefore belongs to the region, not to one fruit: another may take over
 * without restarting it.
 */
#include "gameplay/WarningLine.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "gameplay/Fruit.h"

namespace orchard {

void WarningLine::OnTriggerEnter(engine::Collider& other) {
    const Fruit* fruit = other.GetObject().GetComponent<Fruit>();
    if (fruit == nullptr) return;
    // The ids stay sorted, which the binary search here and on exit relies on; a repeated enter
    // adds nothing.
    const auto at = std::lower_bound(fruits_.begin(), fruits_.end(), fruit->InstanceId());
    if (at == fruits_.end() || *at != fruit->InstanceId()) fruits_.insert(at, fruit->InstanceId());
}

void WarningLine::OnTriggerExit(engine::Collider& other) {
    const Fruit* fruit = other.GetObject().GetComponent<Fruit>();
    if (fruit == nullptr) return;
    const auto at = std::lower_bound(fruits_.begin(), fruits_.end(), fruit->InstanceId());
    if (at != fruits_.end() && *at == fruit->InstanceId()) fruits_.erase(at);
}

void WarningLine::SetAlpha(float alpha) { deadline_.SetColor(deadline_.GetColor().WithAlpha(alpha)); }

void WarningLine::FixedUpdate() {
    if (fruits_.empty()) {
        fruitTick_ = 0.0f;
        fadeInOutFlag_ = false;
        SetAlpha(0.0f);
        return;
    }
    const float step = engine::GetTime().FixedDeltaTime();
    fruitTick_ += step;
    // Once set, the flag holds until the region is empty.
    if (fruitTick_ > kFruitDuration) fadeInOutFlag_ = true;
    if (!fadeInOutFlag_) {
        SetAlpha(0.0f);
        return;
    }
    // The phase carries over when the region empties: the next pulse goes on from there.
    tick_ += step;
    if (tick_ > kDuration) {
        tick_ = 0.0f;
        fadeInFlag_ = !fadeInFlag_;
    }
    // At a `tick_` of 0.25, fading in shows a quarter of `kPeakAlpha` and fading out three
    // quarters.
    SetAlpha(fadeInFlag_ ? tick_ * kPeakAlpha : kPeakAlpha - tick_ * kPeakAlpha);
}

}  // namespace orchard
