/*
 * Sways a hand over the hint until the first fruit drop, which sets the seen variable and
 * deactivates the object. Start subscribes to the game's drop event and starts the sway task, and
 * OnDisable unsubscribes. Each frame the task refits the width to the walls before moving the
 * hand.
 */
#include "gameplay/AimHint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/Variables.h"
#include "gameplay/GameManager.h"

namespace orchard {

void AimHint::Start() {
    GameManager* game = GameManager::Instance();
    if (game == nullptr || seen_.Value()) {
        GetObject().SetActive(false);
        return;
    }
    game->OnFruitDropped().AddListener<&AimHint::OnFruitDropped>(this);
    listening_ = true;
    StartTask(Co_Sway());
}

// Start may have returned before subscribing, so the listener is removed only if it was added.
void AimHint::OnDisable() {
    GameManager* game = GameManager::Instance();
    if (listening_ && game) game->OnFruitDropped().RemoveListener<&AimHint::OnFruitDropped>(this);
    listening_ = false;
}

void AimHint::FitBetweenTheWalls() {
    const GameManager* game = GameManager::Instance();
    const engine::Camera* camera = engine::Camera::Main();
    auto* layout = GetComponent<engine::RectTransform>();
    if (game == nullptr || camera == nullptr || layout == nullptr) return;
    const float pixelsPerUnit = layout->ToScreen().a;
    if (pixelsPerUnit <= 0.0f) return;
    const float left = camera->WorldToScreenPoint({game->DropLeftX(), 0.0f, 0.0f}).x;
    const float right = camera->WorldToScreenPoint({game->DropRightX(), 0.0f, 0.0f}).x;
    // Pixels become layout units before the clearance comes off both sides: walls 800 pixels apart
    // at scale 2 leave 400 - 60 = 340.
    const float between = (right - left) / pixelsPerUnit - 2.0f * kWallClearance;
    layout->SetSizeDelta({std::clamp(between, 0.0f, widest_), layout->SizeDelta().y});
}

void AimHint::OnFruitDropped() {
    seen_.SetValue(true);
    GetObject().SetActive(false);
}

engine::Task AimHint::Co_Sway() {
    const engine::Vector3 rest = hand_.LocalPosition();
    float elapsed = 0.0f;
    while (true) {
        // The screen may change size under the hint (a window, a phone turned).
        FitBetweenTheWalls();
        // A popup over the first game stops the hand with the game.
        elapsed += engine::GetTime().DeltaTime();
        // Measured from the fixed rest position, so frames add no drift; at 0.4 seconds, a quarter
        // sway, it is the full 110.
        const float offset = kSwayReach * std::sin(2.0f * std::numbers::pi_v<float> * elapsed / kSwaySeconds);
        hand_.SetLocalPosition({rest.x + offset, rest.y, rest.z});
        co_await engine::NextFrame();
    }
}

}  // namespace orchard
