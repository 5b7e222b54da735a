#pragma once

#include "ui/Popup.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace orchard {

/// The message that a rewarded video could not be played. After the last chance's video the box
/// cannot be saved, so its OK button starts a new game; after a coin claim's video nothing was
/// lost and OK only closes it (`KeepGame`), so a failed claim never wipes a game. It has a second
/// message, that the connection is back, whose OK quits; it always opens with the first.
class PopupNetworkStatus : public Popup {
public:
    struct Setup {
        engine::Button* okButton = nullptr;
        /// The offline message (mode 0) and the back-online message (mode 1).
        engine::Object* text1 = nullptr;
        engine::Object* text2 = nullptr;
    };

    explicit PopupNetworkStatus(Setup setup) : setup_(setup) {}

    [[nodiscard]] int Mode() const { return mode_; }
    /// Shows the message of mode 0 or 1; another mode leaves the messages as they are and makes
    /// OK do nothing.
    void SetMode(int num);
    /// For this showing only, OK closes the popup and leaves the game as it is.
    void KeepGame() { keepsGame_ = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OkClick();

    Setup setup_;
    int mode_ = 0;
    bool keepsGame_ = false;
};

}  // namespace orchard
