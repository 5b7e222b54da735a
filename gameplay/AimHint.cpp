#include "gameplay/AimHint.h"

#include <cmath>
#include <numbers>

#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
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

void AimHint::OnDisable() {
    GameManager* game = GameManager::Instance();
    if (listening_ && game) game->OnFruitDropped().RemoveListener<&AimHint::OnFruitDropped>(this);
    listening_ = false;
}

void AimHint::OnFruitDropped() {
    seen_.SetValue(true);
    GetObject().SetActive(false);
}

engine::Task AimHint::Co_Sway() {
    const engine::Vector3 rest = hand_.LocalPosition();
    float elapsed = 0.0f;
    while (true) {
        // A popup over the first game stops the hand with the game.
        elapsed += engine::GetTime().DeltaTime();
        const float offset = kSwayReach * std::sin(2.0f * std::numbers::pi_v<float> * elapsed / kSwaySeconds);
        hand_.SetLocalPosition({rest.x + offset, rest.y, rest.z});
        co_await engine::NextFrame();
    }
}

}  // namespace orchard
