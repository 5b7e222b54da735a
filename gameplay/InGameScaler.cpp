/*
 * Sets one scale for x and y from the screen's shape, at start and again on each size event heard
 * while enabled, with nothing carried over from one calculation to the next.
 */
#include "gameplay/InGameScaler.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "framework/GameEvents.h"

namespace orchard {

void InGameScaler::OnEnable() {
    if (setup_.screenSizeChangedEvent) setup_.screenSizeChangedEvent->AddListener<&InGameScaler::OnScreenSizeChanged>(this);
}

void InGameScaler::OnDisable() {
    if (setup_.screenSizeChangedEvent) setup_.screenSizeChangedEvent->RemoveListener<&InGameScaler::OnScreenSizeChanged>(this);
}

void InGameScaler::Start() { ApplyRatio(); }

void InGameScaler::OnScreenSizeChanged(engine::Vector2) { ApplyRatio(); }

void InGameScaler::ApplyRatio() {
    const engine::Screen& screen = engine::GetScreen();
    float ratio = setup_.limitRatio;
    if (screen.Height() > screen.Width()) ratio = std::min(static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()), setup_.limitRatio);
    // With the default setup a 1080 by 2400 screen gives 0.45 * 1.1 * 0.5 = 0.2475; a square or
    // landscape one takes the limit and gives 0.3575.
    const float scale = ratio * setup_.additional * 0.5f;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace orchard
