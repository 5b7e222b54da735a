/*
 * Runs the offer on two tasks started at each enable: one holds the buttons back and then connects
 * them, the other animates the light and the icon in a loop with no end of its own. Once
 * connected, a press goes to GameManager, either to use the last chance or to end the game, and
 * closes the popup.
 */
#include "ui/PopupLastChance.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameManager.h"

namespace orchard {

void PopupLastChance::OnEnable() {
    Popup::OnEnable();
    StartTask(Co_ButtonLock());
    StartTask(Co_Effect());
}

void PopupLastChance::OnDisable() {
    // Whether or not the lock got as far as subscribing them.
    setup_.continueButton->OnClick().RemoveListener<&PopupLastChance::Continue>(this);
    setup_.noThanksButton->OnClick().RemoveListener<&PopupLastChance::NoThanks>(this);
    Popup::OnDisable();
}

void PopupLastChance::Continue() {
    if (GameManager* game = GameManager::Instance()) game->ActivateLastChance();
    Close();
}

void PopupLastChance::NoThanks() {
    Close();
    if (GameManager* game = GameManager::Instance()) game->GameOver();
}

void PopupLastChance::SetButtonsEnabled(bool enabled) {
    // Switched off rather than made not interactable: they keep their look while they wait.
    setup_.continueButton->SetEnabled(enabled);
    setup_.noThanksButton->SetEnabled(enabled);
}

engine::Task PopupLastChance::Co_ButtonLock() {
    SetButtonsEnabled(false);
    float tick = 0.0f;
    // Summed frame by frame, so the lock ends on the first frame past the limit: with frames of
    // 0.4 s, tick reads 0.4, 0.8, 1.2 and the third frame unlocks.
    while (tick <= kButtonLockSeconds) {
        co_await engine::NextFrame();
        tick += engine::GetTime().UnscaledDeltaTime();
    }
    SetButtonsEnabled(true);
    // Connected only after the wait, so a click raised during the lock finds no listener.
    setup_.continueButton->OnClick().AddListener<&PopupLastChance::Continue>(this);
    setup_.noThanksButton->OnClick().AddListener<&PopupLastChance::NoThanks>(this);
}

engine::Task PopupLastChance::Co_Effect() {
    const engine::Time& time = engine::GetTime();
    float tick = 0.0f;
    bool lightOn = true;
    for (;;) {
        tick += time.UnscaledDeltaTime();
        if (lightOn) {
            if (tick > kSweepSeconds) {
                // Capped so that the last step lands exactly on kSweepToX; halfway, at 0.5 s, x is
                // -430 + 860 * 0.5 = 0.
                tick = kSweepSeconds;
                lightOn = false;
            }
            const float x = kSweepFromX + (kSweepToX - kSweepFromX) * std::clamp(tick / kSweepSeconds, 0.0f, 1.0f);
            setup_.lightEffect->SetAnchoredPosition({x, 0.0f});
            // Cleared only after x was computed from it; any earlier and the light would jump back
            // to its start for the whole rest.
            if (!lightOn) tick = 0.0f;
        } else if (tick > kSweepRestSeconds) {
            tick = 0.0f;
            lightOn = true;
        }
        // Kept within a turn: the clock runs on for hours and a float angle would lose its steps.
        const double degrees = std::fmod(kIconDegreesPerSecond * time.UnscaledTime(), 360.0);
        // The remainder keeps its sign: after 10 s, -500 degrees becomes -140, which is the same
        // pose.
        setup_.continueIcon->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(degrees)});
        co_await engine::NextFrame();
    }
}

}  // namespace orchard
