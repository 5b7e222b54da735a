/*
 * Renders a three-player leaderboard in two languages and saves one PNG for each. Two short runs
 * first submit scores from separate device folders into one shared service folder. A third run,
 * kept open on a 720 by 1280 screen, adds its own score, then opens, saves and closes the
 * leaderboard once per language.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/Variables.h"
#include "sdk/gameservice/LeaderboardScreen.h"
#include "tests/common/TemporaryFolder.h"
#include "tests/online/OnlineRun.h"

namespace orchard::testing {
namespace {

// Pictures of the service's screen for a person to look at: three players, seen by the third,
// in English and in Arabic (rows read from the right), written into the tests' working folder.
TEST(LeaderboardScreenLooks, WritesAScreenshotInEnglishAndArabicForReview) {
    const TemporaryFolder services;
    const std::array<TemporaryFolder, 3> devices;
    const std::array<std::pair<const char*, std::int64_t>, 3> players{{{"Bob", 34000}, {"ليلى", 12840}, {"Alice", 2100}}};
    // Stops one short of the list, so i takes 0 and 1 and the last player is left for the longer
    // run below. Each run ends with its iteration, before the next one starts.
    for (std::size_t i = 0; i + 1 < players.size(); ++i) {
        OnlineRun run({PlatformKind::Android, false, services.Path(), players[i].first}, devices[i].Path());
        ASSERT_TRUE(run.SignIn());
        ASSERT_EQ(run.Report(players[i].second), true);
    }
    OnlineRun alice({PlatformKind::Android, false, services.Path(), players[2].first}, devices[2].Path(), ScreenOptions(720, 1280));
    ASSERT_TRUE(alice.SignIn());
    ASSERT_EQ(alice.Report(players[2].second), true);
    for (const Language language : {Language::English, Language::Arabic}) {
        alice.data.variables.Get<VariableLanguage>("Language")->SetValue(language);
        alice.Facade().ShowAllLeaderboardUI();
        alice.harness.StepSeconds(1.0);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("leaderboard_" + std::string(NameOf(language)) + ".png"));
        const engine::Object* close = engine::GetScenes().Find(sdk::LeaderboardScreen::kCloseButtonName);
        ASSERT_NE(close, nullptr);
        alice.harness.Tap(close->GetComponent<engine::RectTransform>()->ScreenCentre());
        // The close has to take effect before the next pass opens the screen again.
        alice.harness.StepFrames(4);
        EXPECT_FALSE(alice.Service().IsLeaderboardScreenOpen());
    }
}

}  // namespace
}  // namespace orchard::testing
