/*
 * Shows a label when its banner is enabled, then moves and scales it again after each frame's
 * updates until the banner is disabled. Banners of a group settle on one word through their frame
 * stamps, which works only if they are enabled in group order within one frame.
 */
#include "effects/BannerWord.h"

#include "engine/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "settings/LocalizedString.h"

namespace orchard {

void BannerWord::OnEnable() {
    // Stamped before the early return, so a banner without a label or word still counts for its
    // group.
    shownFrame_ = engine::GetTime().FrameCount();
    seconds_ = 0.0f;
    if (setup_.label == nullptr || setup_.word == nullptr) return;
    const bool together = ShownWithWholeGroup();
    if (together) {
        // The others were enabled earlier and have already shown their own words, so the last one
        // takes those down.
        for (BannerWord* other : *group_) {
            if (other != this && other->setup_.label) other->setup_.label->GetObject().SetActive(false);
        }
    }
    setup_.label->GetObject().SetActive(true);
    setup_.word->SetText(together ? setup_.together : setup_.alone);
    Place();
}

void BannerWord::OnDisable() {
    if (setup_.label) setup_.label->GetObject().SetActive(false);
}

void BannerWord::LateUpdate() {
    // A label hidden by its group's last banner stays hidden, and its clock stands still.
    if (setup_.label == nullptr || !setup_.label->GetObject().ActiveSelf()) return;
    seconds_ += engine::GetTime().DeltaTime();
    Place();
}

bool BannerWord::ShownWithWholeGroup() const {
    if (!group_ || group_->size() < 2 || group_->back() != this) return false;
    for (const BannerWord* other : *group_) {
        if (other->shownFrame_ != shownFrame_ || !other->IsActiveAndEnabled()) return false;
    }
    return true;
}

void BannerWord::Place() {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Sprite* picture = setup_.banner ? setup_.banner->GetSprite().get() : nullptr;
    if (camera == nullptr || picture == nullptr || setup_.layer == nullptr) return;
    const engine::Vector2 size = picture->WorldSize();
    const engine::Transform& banner = setup_.banner->GetTransform();
    const auto toLayer = [&](engine::Vector2 fraction) {
        // Fractions count from the lower-left corner, local points from the centre: in a picture
        // of 4 by 2, (1, 0) becomes (2, -1).
        const engine::Vector3 world = banner.TransformPoint({(fraction.x - 0.5f) * size.x, (fraction.y - 0.5f) * size.y, 0.0f});
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return setup_.layer->ScreenToLocal({screen.x, screen.y});
    };
    const engine::Vector2 low = toLayer(setup_.boxMin);
    const engine::Vector2 high = toLayer(setup_.boxMax);
    setup_.label->SetAnchoredPosition({(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f});
    setup_.label->SetSizeDelta({high.x - low.x, high.y - low.y});
    const float scale = setup_.pop.Evaluate(seconds_);
    setup_.label->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace orchard
