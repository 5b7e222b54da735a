#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Font;
}

namespace sdk {

/// The words on the service's leaderboard screen. The service has no texts of its own: the app
/// supplies them, asked each time the screen opens, so they follow the player's language. A
/// missing one shows nothing.
struct LeaderboardScreenTexts {
    std::function<std::string()> title;
    std::function<std::string()> daily;
    std::function<std::string()> allTime;
    /// Shown in place of a board that could not be loaded (offline, signed out).
    std::function<std::string()> unavailable;
    /// Shown in place of a board without scores.
    std::function<std::string()> noScores;
    std::function<std::string()> close;
    /// The face the texts are drawn in; the font library's default when missing or nullptr.
    std::function<std::shared_ptr<const engine::Font>()> font;
    /// Whether the reader's lines run from the right: rows then start there.
    std::function<bool()> rightToLeft;
};

}  // namespace sdk
