#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Font;
}

namespace sdk {

/// The words on the stand-in's full-screen ad. The SDK has no texts of its own: the app supplies
/// them, and they are asked for each time an ad shows, so they follow the player's language.
/// A missing one shows nothing.
struct AdTexts {
    /// The badge that marks the ad as one.
    std::function<std::string()> label;
    /// The close button's caption.
    std::function<std::string()> close;
    /// A rewarded ad's countdown, for the whole seconds left.
    std::function<std::string(int seconds)> rewardIn;
    /// The face the texts are drawn in; the font library's default when missing or nullptr.
    std::function<std::shared_ptr<const engine::Font>()> font;
};

}  // namespace sdk
