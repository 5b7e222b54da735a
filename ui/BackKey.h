#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace orchard {

class Popup;

/// The back key (Escape on a desktop): it presses the close button of the popup drawn on top,
/// when that popup has one, and with no popup open it presses the pause button, which opens the
/// settings. While a full-screen ad or the game service's leaderboards cover the game it does
/// nothing: they close by their own buttons, as on a phone.
class BackKey : public engine::Component {
public:
    explicit BackKey(engine::Button& pauseButton) : pauseButton_(pauseButton) {}

protected:
    void Update() override;

private:
    /// The open popup drawn above the others, or nullptr.
    [[nodiscard]] static Popup* TopPopup();

    engine::Button& pauseButton_;
};

}  // namespace orchard
