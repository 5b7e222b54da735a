#pragma once

#include "ui/Popup.h"

namespace engine {
class Button;
class RectTransform;
class Task;
class Transform;
}  // namespace engine

namespace orchard {

/// The offer made once a game when the player has lost: watch a rewarded ad and have one fruit
/// replaced by the smallest kind, or end the game. Its buttons ignore presses for its first second,
/// so a touch still meant for the box cannot decide the offer; a light sweeps across the picture
/// and the watch button's burst turns, all on unscaled time while the game is paused.
class PopupLastChance : public Popup {
public:
    static constexpr float kButtonLockSeconds = 1.0f;
    static constexpr float kSweepSeconds = 1.0f;
    static constexpr float kSweepRestSeconds = 3.0f;
    /// The light's anchored x from one side of the picture to the other.
    static constexpr float kSweepFromX = -430.0f;
    static constexpr float kSweepToX = 430.0f;
    static constexpr float kIconDegreesPerSecond = -50.0f;

    struct Setup {
        engine::Button* continueButton = nullptr;
        engine::Button* noThanksButton = nullptr;
        engine::RectTransform* lightEffect = nullptr;
        engine::Transform* continueIcon = nullptr;
    };

    explicit PopupLastChance(const Setup& setup) : setup_(setup) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Continue();
    void NoThanks();
    void SetButtonsEnabled(bool enabled);
    engine::Task Co_ButtonLock();
    engine::Task Co_Effect();

    Setup setup_;
};

}  // namespace orchard
