/*
 * Taps the debug popup's own buttons and checks what changes in the game, the store, the log and
 * the other popups. The largest test runs a table of tools in order, comparing a number measured
 * before and after a single tap. The rest cover pausing, reopening, the fruit list and the panels.
 * The fixture has already opened the popup from the HUD when a test body starts.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Dropdown.h"
#include "settings/AudioManager.h"
#include "tests/common/LogCapture.h"
#include "tests/ui/debug/DebugPopupFixture.h"
#include "ui/PopupContainer.h"
#include "ui/debug/PopupDebug.h"

namespace orchard::testing {
namespace {

int CountStartingWith(const std::vector<std::string>& lines, const std::string& start) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); }));
}

class PopupDebugTest : public DebugPopupFixture {
protected:
    /// The ranking popup is built elsewhere; a plain popup holds its slot when it is not there.
    Popup& RankingPopup() {
        if (Popup* ranking = Popups().GetPopup(PopupKind::PopupRanking)) return *ranking;
        engine::Object& canvas = *engine::GetScenes().Find("Popups");
        engine::Object& object = engine::GetScenes().CreateObject("RankingStandIn", &canvas.GetTransform());
        object.SetActive(false);
        auto& ranking = object.AddComponent<Popup>();
        canvas.GetComponent<PopupContainer>()->SetPopup(PopupKind::PopupRanking, ranking);
        return ranking;
    }

    // A running total of the button sound; a tool counts as silent when its tap leaves this
    // unchanged.
    [[nodiscard]] static int Clicks() { return AudioManager::Instance()->PlayCount("button"); }
};

TEST_F(PopupDebugTest, HoldsTheGamePausedUntilItsCloseButton) {
    EXPECT_GT(Game().PauseCount(), 0);
    TapOn(Part("PopupDebug", "Frame/Close"));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupDebug));
    // Exactly zero: a pause left behind by the popup would keep the game stopped after it closes.
    EXPECT_EQ(Game().PauseCount(), 0);
}

TEST_F(PopupDebugTest, EachToolReachesWhatItIsForOnceAndSilently) {
    SignIn();
    LogCapture log;
    Popup& ranking = RankingPopup();
    // The choice that the SpawnFruit case expects to find in play after its tap.
    Tool("FruitKind").GetComponent<engine::Dropdown>()->SetValue(7);
    // ClearSettings is measured by a stored 0 beside a balance still above 0, so the balance must
    // not start empty.
    Game().Coin().SetValue(500);
    engine::KeyValueStore& store = engine::GetStore();

    // `change` is the exact difference one tap must make, so a tool that fires twice fails as
    // surely as one that does nothing: Coins would add double its amount.
    struct Case {
        const char* tool;
        std::function<int()> measure;
        int change;
    };
    // SpawnFruit's change is worked out here, before any tap: with kind 2 in play it is 5, and the
    // measure goes from 2 to 7. GameOver adds 1 for the loss and 10 for the open popup, so 11
    // needs both, while a second loss would give 12. Both leaderboard cases count the same log
    // prefix; measuring around each tap keeps them apart.
    const std::vector<Case> cases = {
        {"SpawnFruit", [&] { return static_cast<int>(Game().CurrentFruitKind()); }, 7 - static_cast<int>(Game().CurrentFruitKind())},
        // A loss, which offers the last chance.
        {"GameOver", [&] { return Game().Stats().losses + (Popups().IsOpenPopup(PopupKind::PopupLastChance) ? 10 : 0); }, 11},
        {"Coins", [&] { return Game().Coin().Value(); }, PopupDebug::kCoinsPerPress},
        {"DailyLeaderboard", [&] { return CountStartingWith(log.Infos(), "GamesClient: LoadScores"); }, 1},
        {"AllTimeLeaderboard", [&] { return CountStartingWith(log.Infos(), "GamesClient: LoadScores"); }, 1},
        {"MediationDebugger", [&] { return CountStartingWith(log.Infos(), "Mediation debugger:"); }, 1},
        // The stored keys go back to their defaults; the balance in play stays.
        {"ClearSettings", [&] { return store.GetInt("Coin", -1) == 0 && Game().Coin().Value() > 0 ? 1 : 0; }, 1},
        {"Ranking", [&] { return ranking.IsOpen() ? 1 : 0; }, 1},
        // Last: the service's screen covers the game.
        {"Leaderboards", [&] { return Platform::Instance()->IsLeaderboardShow() ? 1 : 0; }, 1},
    };
    for (const Case& tool : cases) {
        SCOPED_TRACE(tool.tool);
        // An earlier tool may leave the game paused or another popup open, as GameOver does, so
        // each round resumes and opens the debug popup anew.
        Game().ForceResume();
        Popups().OpenPopup(PopupKind::PopupDebug);
        harness.StepFrames(1);
        // Read after the popup is open, so that whatever opening it does is not put down to the
        // tool.
        const int before = tool.measure();
        const int clicks = Clicks();
        TapOn(Tool(tool.tool));
        EXPECT_EQ(tool.measure() - before, tool.change);
        EXPECT_EQ(Clicks(), clicks);
    }
}

TEST_F(PopupDebugTest, ReopenedItStillAnswersEachPressOnce) {
    for (int i = 0; i < 3; ++i) {
        TapOn(Part("PopupDebug", "Frame/Close"));
        OpenFromHud();
    }
    // The popup has been opened four times by now. Were a listener added at each opening, two taps
    // would pay eight times the amount instead of twice.
    const int coins = Game().Coin().Value();
    TapOn(Tool("Coins"));
    TapOn(Tool("Coins"));
    EXPECT_EQ(Game().Coin().Value(), coins + 2 * PopupDebug::kCoinsPerPress);
}

TEST_F(PopupDebugTest, ItsFruitListOffersEveryKindInPlayInTheEquippedSkin) {
    const auto& options = Tool("FruitKind").GetComponent<engine::Dropdown>()->Options();
    ASSERT_EQ(options.size(), 11u);
    EXPECT_EQ(options.front().text, "1");
    EXPECT_EQ(options.back().text, "11");
    EXPECT_EQ(options.back().image, Game().GetFruitSettings().Look(FruitKind::Eleven)->Sprite);
}

TEST_F(PopupDebugTest, ItReopensOnItsToolsWhateverPanelWasOpen) {
    TapOn(Tool("Log"));
    EXPECT_TRUE(Panel("LogPanel", "").ActiveSelf());
    // Closes the whole popup with the log panel still open, so the panel's own close button plays
    // no part in the result.
    Popups().ClosePopup(PopupKind::PopupDebug);
    OpenFromHud();
    EXPECT_FALSE(Panel("LogPanel", "").ActiveSelf());
}

}  // namespace
}  // namespace orchard::testing
