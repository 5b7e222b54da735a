#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "sdk/gameservice/ScorePage.h"
#include "sdk/gameservice/ServiceRecords.h"

namespace engine {
class Button;
class Image;
class Object;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace sdk {

class GameService;
struct LeaderboardScreenTexts;

/// The service's screen of the game's leaderboard, drawn over the game on a canvas of its own:
/// the daily and the all-time top, each row with rank, picture, name and score, the player's own
/// row marked (and shown under the top when the player is not in it), and a close button. A
/// board that cannot be loaded says so. While it is up the app is in the background, as a
/// phone's service screen puts it; closing brings the app back.
class LeaderboardScreen : public engine::Component {
public:
    /// The close button's object, for a player who looks for it by name.
    static constexpr const char* kCloseButtonName = "LeaderboardClose";
    static constexpr int kTopRows = 10;

    struct Row {
        engine::Object* object = nullptr;
        engine::Image* plate = nullptr;
        engine::Text* rank = nullptr;
        engine::Image* picture = nullptr;
        engine::Text* name = nullptr;
        engine::Text* score = nullptr;
    };
    struct Section {
        TimeSpan span = TimeSpan::Daily;
        engine::Text* heading = nullptr;
        /// Stands in for the rows when there are none to show.
        engine::Text* message = nullptr;
        /// The top, then the player's own row.
        std::vector<Row> rows;
    };
    struct Parts {
        engine::RectTransform* safeArea = nullptr;
        engine::Text* title = nullptr;
        engine::Button* close = nullptr;
        engine::Text* closeCaption = nullptr;
        std::array<Section, 2> sections;
    };

    /// Builds the screen on a canvas of its own under `parent`, hidden.
    static LeaderboardScreen& Build(engine::Transform& parent, GameService& service, const LeaderboardScreenTexts& texts);

    LeaderboardScreen(Parts parts, GameService& service, const LeaderboardScreenTexts& texts)
        : parts_(std::move(parts)), service_(service), texts_(texts) {}

    [[nodiscard]] bool IsOpen() const;
    /// Shows the screen, sends the app to the background and loads both boards.
    void Open();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Close();
    void Show(Section& section, const LeaderboardScoreData& data);
    void ShowRow(const Row& row, const LeaderboardScore& score, bool own);
    /// Sets every text's words and face, and the rows' reading direction.
    void Dress();

    Parts parts_;
    GameService& service_;
    const LeaderboardScreenTexts& texts_;
    /// Counts openings, so a board that arrives after its screen closed is not shown.
    int opening_ = 0;
};

}  // namespace sdk
