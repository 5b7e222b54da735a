/*
 * Drives the platform facade through whole game runs and checks what its callers, texts and logs
 * see. The PlatformRefresh tests step virtual time through the 180-second refresh period and count
 * page events through a listener. The others cover failure answers, a score kept for a later run,
 * the leaderboard screen and behaviour particular to one platform. Requests are answered on later
 * frames, so a test makes its call, steps the harness and only then checks the result.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "framework/Variables.h"
#include "online/KeyChain.h"
#include "online/OnlineSetting.h"
#include "online/PendingScore.h"
#include "sdk/gameservice/LeaderboardScreen.h"
#include "settings/GoogleSheetTable.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"
#include "tests/online/OnlineRun.h"

namespace orchard::testing {
namespace {

struct Counter {
    int count = 0;
    void Hear() { ++count; }
};

// Matches whole lines only, so a message with extra text or another count in it is not counted.
std::size_t CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

class PlatformRefresh : public ::testing::Test {
protected:
    // The listener is added before the first frame, so pages counts every leaderboard update of
    // the run, those of the sign-in included.
    PlatformRefresh() : run({}) { run.Facade().OnLeaderboardUpdate().AddListener<&Counter::Hear>(&pages); }
    // pages is declared after run and is destroyed first, so the listener has to be removed before
    // the facade is left pointing at a dead counter.
    ~PlatformRefresh() override { run.Facade().OnLeaderboardUpdate().RemoveListener<&Counter::Hear>(&pages); }

    [[nodiscard]] std::string DailyText() const { return run.data.variables.Get<VariableString>("DailyRefreshTimeText")->Value(); }
    [[nodiscard]] std::string AllTimeText() const { return run.data.variables.Get<VariableString>("AllTimeRefreshTimeText")->Value(); }
    [[nodiscard]] double Now() { return run.harness.Time().RealtimeSinceStartup(); }
    /// Runs until a refresh text empties (a refresh came due) and says when it did.
    double UntilRefreshDue() {
        // After a refresh the text is still empty until the next frame fills it. Without this step
        // a second call would return at once with the refresh already seen.
        run.harness.StepFrames(1);
        // 200 * 60 frames are 200 seconds at 60 frames a second, enough to cover a whole
        // 180-second period.
        run.StepUntil([this] { return DailyText().empty(); }, 200 * 60);
        return Now();
    }
    /// Lets the pages asked for answer.
    void AnswerPages() { run.harness.StepSeconds(1.0); }

    OnlineRun run;
    Counter pages;
};

// The countdowns run from the application's start: the sign-in's updates fall within the first
// period and load nothing, and the timer's first refresh comes once 180 s of real time passed.
TEST_F(PlatformRefresh, CountsDownThreeMinutesThenLoadsBothViewsOnce) {
    ASSERT_TRUE(run.SignIn());
    EXPECT_EQ(DailyText(), "02:59");
    EXPECT_EQ(AllTimeText(), "02:59");
    // Steps by the difference to reach 179.5 s whatever the sign-in took. The half second that is
    // left shows as 00:00, since the text drops fractions.
    run.harness.StepSeconds(179.5 - Now());
    EXPECT_EQ(DailyText(), "00:00");
    EXPECT_EQ(pages.count, 0) << "nothing loads within the first period";

    const double due = UntilRefreshDue();
    EXPECT_GT(due, 180.0);
    // One and a half frames, 0.025 s, allow for the first frame past the 180 s mark and some
    // rounding, but not for a refresh that comes a frame later.
    EXPECT_LT(due, 180.0 + 1.5 / 60.0);
    EXPECT_TRUE(AllTimeText().empty());
    run.harness.StepFrames(1);
    EXPECT_EQ(DailyText(), "02:59");
    AnswerPages();
    EXPECT_EQ(pages.count, 4) << "the top and the player's page of each span";

    run.Facade().UpdateDailyLeaderboard();
    run.Facade().UpdateAllTimeLeaderboard();
    AnswerPages();
    EXPECT_EQ(pages.count, 4) << "a throttled update within the period loads nothing";

    auto heard = std::make_shared<int>(0);
    // Only the daily view is forced, so two pages join the four already counted and the all-time
    // countdown runs on undisturbed.
    run.Facade().ForcedUpdateDailyLeaderboard([heard] { ++*heard; });
    AnswerPages();
    EXPECT_EQ(pages.count, 6);
    EXPECT_EQ(*heard, 2) << "the caller hears each of the two pages";
    EXPECT_EQ(DailyText(), "02:59") << "a forced update starts its view's countdown again";
    // Three waits of one second have passed since the shared refresh, plus a frame, leaving a
    // little under 177 s. The daily view was restarted before the last of those waits and has lost
    // only one second.
    EXPECT_EQ(AllTimeText(), "02:56");
}

TEST_F(PlatformRefresh, TheTimerKeepsTimeAndAStallGivesOneRefresh) {
    ASSERT_TRUE(run.SignIn());
    for (int period = 1; period <= 3; ++period) {
        // Compared with the multiple of 180 and not with the previous refresh. If each period
        // started from the frame that noticed the last one's end, the delay would add up and show
        // by the third.
        const double due = UntilRefreshDue();
        // Each refresh follows its period's end within the frame, however many periods went by.
        EXPECT_LT(due - 180.0 * period, 1.5 / 60.0) << "period " << period;
    }
    AnswerPages();
    const int before = pages.count;
    // Moves the clock without running frames, as a suspended process would. 400 s hold two full
    // periods of 180 s with 40 s over, and a single frame then has to deal with all of it.
    static_cast<engine::VirtualClock&>(run.harness.Engine().GetClock()).Advance(400.0);
    run.harness.StepFrames(1);
    EXPECT_TRUE(DailyText().empty());
    AnswerPages();
    EXPECT_EQ(pages.count, before + 4) << "a stall of two periods refreshes each view once";
    // Counting from the old 180 s marks would leave less than 140 s here, so 02:59 shows that the
    // marks were moved to the stall.
    EXPECT_EQ(DailyText(), "02:59") << "the next period counts from the stall";
}

TEST_F(PlatformRefresh, PagesThatArriveTogetherAskForEveryPlayersProfileOnce) {
    ASSERT_TRUE(run.SignIn());
    ASSERT_EQ(run.Report(4200), true);
    Counter users;
    run.Facade().OnUserLoaded().AddListener<&Counter::Hear>(&users);
    // Capturing begins after the score was reported, so the counts below cover just the two forced
    // updates.
    LogCapture log;
    run.Facade().ForcedUpdateDailyLeaderboard();
    run.Facade().ForcedUpdateAllTimeLeaderboard();
    AnswerPages();
    EXPECT_EQ(CountOf(log.Infos(), "LoadLeaderboard Callback.(Daily)"), 2u);
    EXPECT_EQ(CountOf(log.Infos(), "LoadLeaderboard Callback.(All Time)"), 2u);
    // Four pages arrive and all name the same player. Their ids are gathered into one request for
    // one profile, and the user event fires once instead of four times.
    EXPECT_EQ(CountOf(log.Infos(), "ProcessLoadUsers() Count: 1"), 1u);
    EXPECT_EQ(CountOf(log.Infos(), "Completed LoadUsers() Count: 1"), 1u);
    EXPECT_EQ(users.count, 1);
    const std::string me = run.Service().Player()->id;
    ASSERT_EQ(run.Facade().UserProfiles().count(me), 1u);
    EXPECT_EQ(run.Facade().UserProfiles().at(me).UserName, "Player");
    EXPECT_NE(run.Facade().UserProfiles().at(me).Image, nullptr);
    EXPECT_EQ(run.Facade().MyDailyLeaderboard().UserID(), me);
    EXPECT_EQ(run.Facade().DailyLeaderboard().Scores().size(), 1u);
    run.Facade().OnUserLoaded().RemoveListener<&Counter::Hear>(&users);
}

/// Everything a caller of the facade can ask with a callback, and whether it answered failure.
struct Answers {
    // An empty optional means no answer yet, which keeps a callback that never came apart from one
    // that answered failure.
    std::optional<bool> login;
    std::optional<bool> page;
    std::optional<bool> report;
    std::optional<bool> users;
    std::optional<bool> saved;
    std::optional<bool> loaded;
    std::optional<bool> deleted;

    [[nodiscard]] bool AllIn() const { return login && page && report && users && saved && loaded && deleted; }
    // Reads each optional without testing it, so it may be called only once AllIn() holds.
    [[nodiscard]] bool AnyTrue() const { return *login || *page || *report || *users || *saved || *loaded || *deleted; }
};

// Asks every question without stepping a frame. The callbacks share ownership of the result, so it
// stays valid for answers that come after the caller has returned.
std::shared_ptr<Answers> AskEverything(Platform& facade) {
    auto answers = std::make_shared<Answers>();
    facade.Login([answers](bool ok, const std::string&) { answers->login = ok; });
    facade.LoadLeaderboard(facade.ScoreLeaderboardId(), 10, LeaderboardPosition::TopScores, LeaderboardUpdateCycle::Daily,
                           [answers](bool ok, const LeaderboardData* data) { answers->page = ok || data != nullptr; });
    facade.ReportLeaderboard(facade.ScoreLeaderboardId(), 10, [answers](bool ok) { answers->report = ok; });
    // This callback has no success flag: a null list is the failure, and an empty list would count
    // as success.
    facade.LoadUsers({"someone"}, [answers](const std::vector<UserProfile>* profiles) { answers->users = profiles != nullptr; });
    facade.SaveCloud("data", "{}", [answers](bool ok) { answers->saved = ok; });
    facade.LoadCloud("data", [answers](bool ok, const std::string&) { answers->loaded = ok; });
    facade.DeleteCloud("data", [answers](bool ok) { answers->deleted = ok; });
    return answers;
}

// The facade's callers (the ranking buttons, the account record, the refresh timer) always hear
// back: a run without a backend for its platform and a backend that cannot sign in answer every
// call with failure.
TEST(PlatformAnswers, WithoutABackendOrSignedOutEveryCallAnswersFailure) {
    struct Case {
        const char* name;
        PlatformKind platform;
        bool withBackend;
    };
    const Case cases[] = {{"no backend", PlatformKind::Android, false}, {"android offline", PlatformKind::Android, true}, {"ios offline", PlatformKind::IOS, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EngineHarness harness;
        OnlineSetting setting;
        const OnlineOptions online{c.platform, true, {}, {}};
        Platform::Setup setup;
        // Only the address is stored here. The setting is filled further down, before Spawn hands
        // it to the facade. A null pointer gives a run without a backend, which logs its error
        // once.
        setup.setting = c.withBackend ? &setting : nullptr;
        setup.online = online;
        setting.Load(nlohmann::json::object({{"leaderboardId_Android", "Board"}, {"leaderboardId_iOS", "Score"}, {"leaderboardTitle", "Score"},
                                             {"defaultPlayerName", "Player"}, {"latencySeconds", 0.0}}),
                     "online.json");
        Platform& facade = harness.Spawn<Platform>("Platform", setup);
        harness.StepFrames(2);
        EXPECT_EQ(CountOf(log.Errors(), "Current Platform is not set."), c.withBackend ? 0u : 1u);
        const std::shared_ptr<Answers> answers = AskEverything(facade);
        EXPECT_FALSE(answers->AllIn()) << "answers come on a later frame";
        harness.StepFrames(3);
        ASSERT_TRUE(answers->AllIn());
        EXPECT_FALSE(answers->AnyTrue());
        facade.ShowAllLeaderboardUI();
        harness.StepFrames(3);
        EXPECT_EQ(facade.IsLeaderboardShow(), c.withBackend) << "only a backend has a screen to show";
        // setting is declared after harness and is destroyed before it, so the facade that was
        // given its address has to go here, while the setting still exists.
        harness.Scenes().DestroyAll();
    }
}

TEST(PlatformAnswers, SigningInWhileSignedInAnswersSuccess) {
    for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::IOS}) {
        OnlineRun run({platform, false, {}, {}});
        ASSERT_TRUE(run.SignIn());
        auto answer = std::make_shared<std::optional<std::pair<bool, std::string>>>();
        run.Facade().Login([answer](bool ok, const std::string& reason) { *answer = std::pair{ok, reason}; });
        ASSERT_TRUE(run.StepUntil([answer] { return answer->has_value(); }));
        // The flag is true on both platforms, but the text that comes with it differs, so callers
        // should decide by the flag.
        EXPECT_EQ(**answer, (std::pair<bool, std::string>{true, platform == PlatformKind::Android ? "Success" : "True"}));
    }
}

TEST(PendingScores, AScoreTheBoardDidNotTakeIsReportedAfterTheNextSignIn) {
    const TemporaryFolder device;
    const TemporaryFolder services;
    {
        // This offline run lives only inside the block. It is gone before the second run starts as
        // the same player on the same two folders, as if the game had been restarted.
        OnlineRun offline({PlatformKind::Android, true, services.Path(), "Alice"}, device.Path());
        EXPECT_FALSE(offline.SignIn());
        EXPECT_EQ(offline.Report(900), false);
        EXPECT_EQ(offline.Report(500), false);
        // 500 came after 900 and did not replace it: a waiting score gives way only to a better
        // one.
        EXPECT_EQ(PendingScore::Read(), (PendingScore{offline.Facade().ScoreLeaderboardId(), 900})) << "only the best waits";
    }
    OnlineRun online({PlatformKind::Android, false, services.Path(), "Alice"}, device.Path());
    ASSERT_TRUE(online.SignIn());
    // No report is made in this run. The pending score goes out by itself after the sign-in, and
    // its disappearance marks the end of the wait; the page below proves that it reached the
    // board.
    online.StepUntil([] { return !PendingScore::Read(); });
    EXPECT_FALSE(PendingScore::Read());
    const std::optional<LeaderboardData> page = online.Page(LeaderboardPosition::TopScores, LeaderboardUpdateCycle::AllTime);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Value, 900);
    EXPECT_EQ(page->Rank, 1);
}

class LeaderboardScreenTest : public ::testing::Test {
protected:
    [[nodiscard]] static engine::Object* CloseButton() { return engine::GetScenes().Find(sdk::LeaderboardScreen::kCloseButtonName); }
    void TapClose(OnlineRun& run) {
        engine::Object* close = CloseButton();
        // A failed ASSERT returns from this helper only, so the calling test continues with its
        // own checks.
        ASSERT_NE(close, nullptr);
        run.harness.Tap(close->GetComponent<engine::RectTransform>()->ScreenCentre());
    }
};

TEST_F(LeaderboardScreenTest, OpensOverTheGameAndItsCloseBringsTheGameBack) {
    OnlineRun run({});
    ASSERT_TRUE(run.SignIn());
    run.Facade().ShowAllLeaderboardUI();
    // No frame has been stepped yet, so the screen, the background state and the facade's flag
    // must all change inside the call.
    EXPECT_TRUE(run.Service().IsLeaderboardScreenOpen());
    EXPECT_TRUE(engine::GetApplication().IsInBackground());
    EXPECT_TRUE(run.Facade().IsLeaderboardShow());
    run.harness.StepSeconds(1.0);
    EXPECT_TRUE(run.Facade().IsLeaderboardShow()) << "the flag holds while the screen is up";

    TapClose(run);
    run.harness.StepFrames(2);
    EXPECT_FALSE(run.Service().IsLeaderboardScreenOpen());
    EXPECT_FALSE(engine::GetApplication().IsInBackground());
    // The facade's flag trails the service's: two frames after the tap the screen is closed and
    // the flag still set, and two frames later it has dropped.
    EXPECT_TRUE(run.Facade().IsLeaderboardShow()) << "the frame of the return still sees it";
    run.harness.StepFrames(2);
    EXPECT_FALSE(run.Facade().IsLeaderboardShow());
}

TEST_F(LeaderboardScreenTest, SaysSoWhenTheBoardsCannotBeLoaded) {
    OnlineRun run({PlatformKind::Android, true, {}, {}});
    run.SignIn();
    run.Facade().ShowAllLeaderboardUI();
    run.harness.StepSeconds(1.0);
    // The expected message is read from the game's text table, so rewording it there does not
    // break this test.
    const std::string unavailable = run.data.texts.Table("game")->FindRow("leaderboard_unavailable")->Text(Language::English);
    std::size_t said = 0;
    engine::Transform& screen = engine::GetScenes().Find("LeaderboardScreen")->GetTransform();
    std::vector<engine::Text*> texts;
    screen.GetObject().GetComponentsInChildren(texts);
    // Counts the matches instead of stopping at the first, so one board's message cannot hide that
    // the other's is absent.
    for (const engine::Text* text : texts) said += text->Value() == unavailable ? 1 : 0;
    EXPECT_EQ(said, 2u) << "in place of each board";
}

// The phone build forces full screen on focus changes; a desktop window stays as the player left it.
TEST(AndroidBackend, LeavingAndComingBackLeavesTheWindowAsItWas) {
    OnlineRun run({});
    ASSERT_TRUE(run.SignIn());
    // Leaves and returns twice, so state left over from the first round would show in the second.
    for (const bool background : {true, false, true, false}) {
        run.harness.Engine().SetInBackground(background);
        run.harness.StepFrames(1);
        EXPECT_FALSE(engine::GetScreen().FullScreen());
    }
}

TEST(IOSBackend, ShowsTheSamePageForBothSpansAndLogsTheProfilesAskedFor) {
    OnlineRun run({PlatformKind::IOS, false, {}, {}});
    ASSERT_TRUE(run.SignIn());
    ASSERT_EQ(run.Report(3100), true);
    run.Facade().ForcedUpdateDailyLeaderboard();
    run.Facade().ForcedUpdateAllTimeLeaderboard();
    run.harness.StepSeconds(1.0);
    // One report has to appear in both spans: the daily view's top page and the all-time view's
    // page for the player are read here.
    EXPECT_EQ(run.Facade().DailyLeaderboard().Value(), 3100);
    EXPECT_EQ(run.Facade().MyAllTimeLeaderboard().Value(), 3100);
    EXPECT_EQ(run.Facade().DailyLeaderboard().Id(), "Score");

    // Capturing starts after the refresh has finished, so the log lines checked below come from
    // the LoadUsers call that follows.
    LogCapture log;
    auto profiles = std::make_shared<std::optional<std::size_t>>();
    run.Facade().LoadUsers({"a", "b"}, [profiles](const std::vector<UserProfile>* all) { *profiles = all ? all->size() : 0; });
    ASSERT_TRUE(run.StepUntil([profiles] { return profiles->has_value(); }));
    EXPECT_EQ(**profiles, 1u) << "every profile loaded so far: the player's, from the refresh";
    EXPECT_EQ(CountOf(log.Infos(), "userIDs Count: 2"), 1u);
    EXPECT_EQ(CountOf(log.Infos(), "[a b ]"), 1u);
    EXPECT_EQ(CountOf(log.Warnings(), "userProfiles is zero"), 1u);
}

TEST(IOSBackend, TheKeyChainOnlyWarnsOnThisPlatform) {
    LogCapture log;
    EXPECT_EQ(KeyChain::GetKeyChainUser(), "");
    KeyChain::SetKeyChainUser("player");
    KeyChain::DeleteKeyChainUser();
    // Comparing the whole list fixes the order of the warnings and also rules out extra ones.
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"KeyChain.GetKeyChainUser() function only works on iOS and OSX.",
                                                        "KeyChain.SetKeyChainUser() function only works on iOS and OSX.",
                                                        "KeyChain.DeleteKeyChainUser() function only works on iOS and OSX."}));
}

}  // namespace
}  // namespace orchard::testing
