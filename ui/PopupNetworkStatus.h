#pragma once

#include "ui/Popup.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace orchard {

/// The message that a rewarded video could not be played: the box cannot be saved by it, so its
/// OK button starts a new game. It has a second message, that the connection is back, whose OK
/// quits; it always opens with the first.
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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OkClick();

    Setup setup_;
    int mode_ = 0;
};

}  // namespace orchard
