#include "gameplay/ViewFramer.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/GameEvents.h"
#include "layout/SafeArea.h"

namespace orchard {

namespace {

// The camera sits back from the rig that shakes it; the backdrop behind everything, the flash in
// front of the field.
constexpr float kCameraDepth = -10.0f;
constexpr float kBackdropDepth = 50.0f;
constexpr float kFlashDepth = 0.0f;
// A portrait phone's width to height, for a screen that has no size yet.
constexpr float kPhoneAspect = 0.5625f;

float AspectOfScreen() {
    const engine::Screen& screen = engine::GetScreen();
    return screen.Height() > 0 ? static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) : kPhoneAspect;
}

// The scale that makes a picture of `size` world units cover `view` world units.
float CoverScale(engine::Vector2 size, engine::Vector2 view) {
    if (size.x <= 0.0f || size.y <= 0.0f) return 1.0f;
    return std::max(view.x / size.x, view.y / size.y);
}

void Cover(engine::SpriteRenderer* picture, engine::Vector2 view, engine::Vector3 at) {
    if (picture == nullptr || !picture->GetSprite()) return;
    const float scale = CoverScale(picture->GetSprite()->WorldSize(), view);
    picture->GetTransform().SetLocalPosition(at);
    picture->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace

ViewFraming ViewFramer::FramingOfScreen(const GameTuning& tuning) {
    const engine::Screen& screen = engine::GetScreen();
    const engine::Vector2 screenSize{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    // The banner's band at the bottom of the safe area is kept clear of the box and the HUD.
    return FrameView(tuning, screenSize, ReserveBottom(screen.SafeArea(), AdManager::BannerBand()));
}

void ViewFramer::Apply() {
    if (setup_.tuning == nullptr) return;
    const ViewFraming view = FramingOfScreen(*setup_.tuning);
    const float aspect = AspectOfScreen();
    if (setup_.camera) {
        setup_.camera->GetTransform().SetLocalPosition({view.centre.x, view.centre.y, kCameraDepth});
        setup_.camera->SetOrthographicSize(view.halfHeight);
    }
    const engine::Vector2 viewSize{2.0f * view.halfHeight * aspect, 2.0f * view.halfHeight};
    Cover(setup_.backdrop, viewSize, {view.centre.x, view.centre.y, kBackdropDepth});
    // A square a unit wider than the view's longer side, so no edge ever shows while it shakes.
    const float flashSide = std::max(viewSize.x, viewSize.y) + 1.0f;
    Cover(setup_.flash, {flashSide, flashSide}, {view.centre.x, view.centre.y, kFlashDepth});
}

void ViewFramer::OnEnable() {
    if (setup_.screenSizeChangedEvent) setup_.screenSizeChangedEvent->AddListener<&ViewFramer::OnScreenSizeChanged>(this);
}

void ViewFramer::OnDisable() {
    if (setup_.screenSizeChangedEvent) setup_.screenSizeChangedEvent->RemoveListener<&ViewFramer::OnScreenSizeChanged>(this);
}

void ViewFramer::OnScreenSizeChanged(engine::Vector2) { Apply(); }

}  // namespace orchard
