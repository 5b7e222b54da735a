/*
 * Tests the game service, with its sign-in, leaderboards and saved games, on a database in a
 * service folder. Most tests go through OnlineRun, which starts the game with the platform facade
 * over the service and steps frames until calls answer; the rest drive the games client or open
 * the database directly. Runs that share a service folder see each other's players, while a device
 * folder keeps who the player is. Signing in comes first, since scores and saved games belong to
 * the signed-in player.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <latch>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/render/Texture.h"
#include "engine/store/Sqlite.h"
#include "engine/time/Time.h"
#include "sdk/gameservice/GamesClient.h"
#include "sdk/gameservice/ServiceDatabase.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"
#include "tests/online/OnlineRun.h"

namespace orchard::testing {
namespace {

// 2024-05-14 23:30 UTC, and the next morning at 09:00.
constexpr std::int64_t kLateYesterday = 1715729400;
// 34,200 seconds, or nine and a half hours, after the other moment, with midnight UTC half an hour
// into the gap.
constexpr std::int64_t kThisMorning = 1715763600;

// A flat copy of one leaderboard entry. The page reaches its entries through pointers, so rows are
// copied out to compare them by content.
struct Row {
    std::string id;
    std::int32_t rank;
    std::int64_t value;
    std::string formatted;

    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> RowsOf(const std::optional<LeaderboardData>& page) {
    std::vector<Row> rows;
    // A page that did not arrive becomes an empty list, so a comparison with expected rows fails
    // cleanly instead of reading a missing value.
    if (!page) return rows;
    for (const auto& element : page->Scores) rows.push_back({element->UserID, element->Rank, element->Value, element->FormattedValue});
    return rows;
}

TEST(GameService, TheDailyPageStartsOverAtMidnightUtcAndAllTimeKeepsTheBest) {
    std::int64_t now = kLateYesterday;
    OnlineRun run({});
    // The clock follows the variable `now`, so assigning to it later moves the service to another
    // day within the same run.
    run.Service().SetClock(ClockAt(now));
    ASSERT_TRUE(run.SignIn());
    const std::string me = run.Service().Player()->id;
    ASSERT_EQ(run.Report(8000), true);
    now = kThisMorning;
    // Far below yesterday's 8000, so the daily page can show 300 only if the day has started over.
    ASSERT_EQ(run.Report(300), true);
    EXPECT_EQ(RowsOf(run.Page(LeaderboardPosition::TopScores, LeaderboardUpdateCycle::Daily)), (std::vector<Row>{{me, 1, 300, "300"}}))
        << "yesterday's score is not today's";
    EXPECT_EQ(RowsOf(run.Page(LeaderboardPosition::TopScores, LeaderboardUpdateCycle::AllTime)), (std::vector<Row>{{me, 1, 8000, "8,000"}}));
    // Within one day the better score wins: 500 replaces 300 on the daily page while the all-time
    // 8000 stays.
    ASSERT_EQ(run.Report(500), true);
    EXPECT_EQ(RowsOf(run.Page(LeaderboardPosition::TopScores, LeaderboardUpdateCycle::Daily)), (std::vector<Row>{{me, 1, 500, "500"}}));
    // Reads the player's own entry from the page's header fields, where the checks above went
    // through its rows.
    const std::optional<LeaderboardData> allTime = run.Page(LeaderboardPosition::PlayerCentered, LeaderboardUpdateCycle::AllTime, 3);
    ASSERT_TRUE(allTime);
    EXPECT_EQ(allTime->Value, 8000) << "a lower score leaves the best";
    EXPECT_EQ(allTime->FormattedValue, "8,000");

    now = kLateYesterday;
    // This is the day on which 8000 was reported, yet 100 is what its page shows. The day in
    // between has taken the place of that score, so 100 counts as the first of a new day.
    ASSERT_EQ(run.Report(100), true);
    EXPECT_EQ(RowsOf(run.Page(LeaderboardPosition::TopScores, LeaderboardUpdateCycle::Daily)), (std::vector<Row>{{me, 1, 100, "100"}}))
        << "a clock set back shows its own day, whatever a later day left";
}

/// The colour of a picture's disc, beside its initial.
std::uint32_t DiscColour(const engine::Texture& picture) {
    // Picks the middle pixel of the row with index 10: a picture 64 wide gives 64 * 10 + 32 = 672.
    // The width is widened first so the product is computed as std::size_t.
    return picture.Pixels()[static_cast<std::size_t>(picture.Width()) * 10 + picture.Width() / 2];
}

TEST(GameService, ThreeInstallsSharingItsFolderRankEachOtherWithNamesAndPictures) {
    const TemporaryFolder services;
    // One data folder for each install, kept for the whole test so that the first device can be
    // started again later.
    const std::array<TemporaryFolder, 3> devices;
    // One name is in Arabic letters, so names beyond plain ASCII are checked on their way through
    // the database too.
    const std::array<std::pair<const char*, std::int64_t>, 3> players{{{"Alice", 1200}, {"Bob", 34000}, {"ليلى", 2100}}};
    std::array<std::string, 3> ids;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Each run ends with its turn of the loop, so the installs play one after another and meet
        // through the service folder.
        OnlineRun run({PlatformKind::Android, false, services.Path(), players[i].first}, devices[i].Path());
        ASSERT_TRUE(run.SignIn());
        ids[i] = run.Service().Player()->id;
        ASSERT_EQ(run.Report(players[i].second), true);
    }

    // Alice again, without naming herself: the device knows her.
    OnlineRun alice({PlatformKind::Android, false, services.Path(), {}}, devices[0].Path());
    ASSERT_TRUE(alice.SignIn());
    EXPECT_EQ(alice.Service().Player()->id, ids[0]);
    const std::optional<LeaderboardData> top = alice.Page(LeaderboardPosition::TopScores, LeaderboardUpdateCycle::AllTime);
    // Ordered by score and not by time of arrival: Alice reported first and stands third with
    // 1200.
    EXPECT_EQ(RowsOf(top), (std::vector<Row>{{ids[1], 1, 34000, "34,000"}, {ids[2], 2, 2100, "2,100"}, {ids[0], 3, 1200, "1,200"}}));
    ASSERT_TRUE(top);
    // The page's own header describes the signed-in player, here Alice at rank 3, and not the
    // leader.
    EXPECT_EQ(top->UserID, ids[0]);
    EXPECT_EQ(top->Rank, 3);

    alice.Facade().ForcedUpdateAllTimeLeaderboard();
    // Profiles arrive some frames after the leaderboard is asked for, so the run steps until all
    // three are there.
    ASSERT_TRUE(alice.StepUntil([&alice] { return alice.Facade().UserProfiles().size() == 3; }));
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const UserProfile& profile = alice.Facade().UserProfiles().at(ids[i]);
        EXPECT_EQ(profile.UserName, players[i].first);
        ASSERT_NE(profile.Image, nullptr);
        // A set keeps equal colours once, so a size of three below means that no two discs match.
        colours.insert(DiscColour(*profile.Image));
    }
    EXPECT_EQ(colours.size(), 3u) << "each player's picture has a colour of its own";
}

// Installs that start together on a new service folder all open its database: the one that
// loses the race to switch a new file to write-ahead mode waits its turn instead of failing.
TEST(GameService, InstallsOpeningANewDatabaseAtOnceAllOpenIt) {
    // The race depends on timing, so it is run ten times, each on a new folder whose database does
    // not exist yet.
    constexpr int kRounds = 10;
    constexpr int kInstalls = 6;
    for (int round = 0; round < kRounds; ++round) {
        const TemporaryFolder services;
        const std::filesystem::path file = services.Path() / sdk::ServiceDatabase::kFileName;
        // Holds each thread until all six have arrived. Without it the first could finish creating
        // the file before the last had started.
        std::latch start(kInstalls);
        // Each thread writes just its own element here and in `opened`, so no lock is needed. The
        // results are read after the joins.
        std::array<std::string, kInstalls> problems;
        std::array<bool, kInstalls> opened{};
        std::vector<std::thread> installs;
        for (int i = 0; i < kInstalls; ++i) {
            // `i` is captured by value because the loop goes on changing it. The other names are
            // captured by reference and outlive the threads, which are joined below in the same
            // round.
            installs.emplace_back([&, i] {
                start.arrive_and_wait();
                opened[i] = sdk::ServiceDatabase::Open(file, problems[i]) != nullptr;
            });
        }
        // Joining comes before the results are read and before the temporary folder is removed at
        // the end of the round.
        for (std::thread& install : installs) install.join();
        for (int i = 0; i < kInstalls; ++i) EXPECT_TRUE(opened[i]) << "round " << round << ": " << problems[i];
    }
}

// A service that cannot be reached or used fails the sign-in, names its folder once, and the
// run goes on without it.
TEST(GameService, AFolderOrDatabaseThatCannotBeUsedFailsTheSignIn) {
    // `spoil` prepares the service folder before the run starts, and `reason` is the text that the
    // login callback must then give.
    struct Case {
        const char* name;
        bool offline;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* reason;
    };
    const auto database = [](const std::filesystem::path& folder) { return folder / sdk::ServiceDatabase::kFileName; };
    // The offline case leaves its folder alone and fails on the network. The others fail at
    // different depths: the folder cannot be made, the file is no database, the file cannot be
    // opened, or it opens but holds a table of the wrong shape.
    const Case cases[] = {
        {"offline", true, [](const std::filesystem::path&) {}, "NetworkError"},
        {"a file where the folder goes", false, [](const std::filesystem::path& folder) { std::ofstream(folder) << "not a folder"; }, "InternalError"},
        {"a damaged database", false,
         [database](const std::filesystem::path& folder) {
             std::filesystem::create_directories(folder);
             std::ofstream(database(folder)) << std::string(4096, 'x');
         },
         "InternalError"},
        {"a folder where the database goes", false, [database](const std::filesystem::path& folder) { std::filesystem::create_directories(database(folder)); },
         "InternalError"},
        {"another program's tables", false,
         [database](const std::filesystem::path& folder) {
             std::filesystem::create_directories(folder);
             // The connection closes at the end of the lambda, so the database is complete and
             // released before the service opens it.
             const engine::SqliteConnection db = engine::OpenSqlite(database(folder));
             engine::ExecuteSqlite(db.get(), "CREATE TABLE scores(anything)");
         },
         "InternalError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TemporaryFolder scratch;
        // A path inside the temporary folder that does not exist yet, so a case can put a plain
        // file in its place.
        const std::filesystem::path folder = scratch.Path() / "services";
        c.spoil(folder);
        LogCapture log;
        OnlineRun run({PlatformKind::Android, c.offline, folder, "Alice"});
        // Shared with the callback, so the place it writes to lives as long as the callback does.
        auto reason = std::make_shared<std::optional<std::string>>();
        EXPECT_FALSE(run.SignIn());
        // The helper's SignIn tells just success or failure, so a second sign-in goes through the
        // facade to hear the reason.
        run.Facade().Login([reason](bool, const std::string& why) { *reason = why; });
        ASSERT_TRUE(run.StepUntil([reason] { return reason->has_value(); }));
        EXPECT_EQ(**reason, c.reason);
        std::size_t naming = 0;
        for (const std::string& line : log.Errors()) naming += line.find(folder.string()) != std::string::npos ? 1 : 0;
        // Both sign-ins try the folder again and each logs it once, which makes two lines. Being
        // offline logs no line naming the folder.
        EXPECT_EQ(naming, c.offline ? 0u : 2u) << "one line for each of the two sign-ins";
        // Without a sign-in a report still answers, with false, so the game is not left waiting.
        EXPECT_EQ(run.Report(100), false);
    }
}

TEST(GameService, AnswersOnRealTimeAfterItsLatencyWhileTheGameIsPaused) {
    OnlineRun run({});
    ASSERT_TRUE(run.SignIn());
    // A scale of zero stops game time while frames go on, so an answer timed on scaled time would
    // not come.
    engine::GetTime().SetTimeScale(0.0f);
    auto reported = std::make_shared<std::optional<bool>>();
    run.Facade().ReportLeaderboard(run.Facade().ScoreLeaderboardId(), 70, [reported](bool ok) { *reported = ok; });
    const double latency = run.data.onlineSetting.LatencySeconds();
    // Stops two frames short of the latency, at sixty frames a second. The three frames stepped
    // further down end one frame past it, so the answer has to fall in that narrow span.
    run.harness.StepSeconds(latency - 2.0 / 60.0);
    EXPECT_FALSE(reported->has_value());
    run.harness.StepSeconds(3.0 / 60.0);
    EXPECT_EQ(*reported, true);
}

TEST(GameService, KeepsEachPlayersSavedGamesByName) {
    const TemporaryFolder services;
    // Wraps one run's saved-game calls and waits for each answer. It refers to the run without
    // owning it, so the run must outlive it.
    struct Cloud {
        OnlineRun& run;
        std::optional<std::pair<bool, std::string>> Load() {
            auto answer = std::make_shared<std::optional<std::pair<bool, std::string>>>();
            run.Facade().LoadCloud("data", [answer](bool ok, const std::string& value) { *answer = std::pair{ok, value}; });
            run.StepUntil([answer] { return answer->has_value(); });
            // Stays without a value if no answer came, which differs from an answer that failed.
            return *answer;
        }
        // True saves a fixed text and false deletes, both under the key that Load reads.
        std::optional<bool> Change(bool save) {
            auto answer = std::make_shared<std::optional<bool>>();
            const auto keep = [answer](bool ok) { *answer = ok; };
            save ? run.Facade().SaveCloud("data", R"({"MaxScore":12840})", keep) : run.Facade().DeleteCloud("data", keep);
            run.StepUntil([answer] { return answer->has_value(); });
            return *answer;
        }
    };
    using Loaded = std::optional<std::pair<bool, std::string>>;
    {
        OnlineRun run({PlatformKind::Android, false, services.Path(), "Alice"});
        ASSERT_TRUE(run.SignIn());
        Cloud cloud{run};
        // Success with empty text, so callers must check for emptiness as well as the flag.
        EXPECT_EQ(cloud.Load(), Loaded(std::pair{true, std::string()})) << "a name never saved reads as empty";
        EXPECT_EQ(cloud.Change(true), true);
        EXPECT_EQ(cloud.Load(), Loaded(std::pair{true, std::string(R"({"MaxScore":12840})")}));
    }
    {
        OnlineRun other({PlatformKind::Android, false, services.Path(), "Bob"});
        ASSERT_TRUE(other.SignIn());
        Cloud cloud{other};
        EXPECT_EQ(cloud.Load(), Loaded(std::pair{true, std::string()})) << "another player's saved games are their own";
        EXPECT_EQ(cloud.Change(true), true);
        EXPECT_EQ(cloud.Change(false), true);
        // After a delete the name reads as it did before its first save: success and no text.
        EXPECT_EQ(cloud.Load(), Loaded(std::pair{true, std::string()}));
    }
    OnlineRun ios({PlatformKind::IOS, false, services.Path(), "Cleo"});
    ASSERT_TRUE(ios.SignIn());
    // The player is signed in, so the false comes from the platform kind and not from a missing
    // account.
    EXPECT_EQ(Cloud{ios}.Load(), Loaded(std::pair{false, std::string()})) << "Game Center has no cloud store";
}

TEST(GameService, SignInStatusesSayWhyItDidNotSignIn) {
    EngineHarness harness;
    const TemporaryFolder services;
    sdk::GameServiceOptions options;
    options.folder = services.Path();
    // No latency, so two frames are enough for each answer below.
    options.latencySeconds = 0.0;
    sdk::GameService& service = harness.Spawn<sdk::GameService>("GameService", options, sdk::LeaderboardScreenTexts{});
    sdk::GamesClient& client = service.GetGamesClient();
    std::vector<std::string> statuses;
    // Collects the statuses in the order in which they arrive, so the final comparison checks
    // their order as well as their values.
    const auto keep = [&statuses](sdk::SignInStatus status) { statuses.push_back(sdk::NameOf(status)); };
    // Called before Configure, which is what earns the first status, DeveloperError.
    client.Authenticate(sdk::SignInInteractivity::CanPromptAlways, keep);
    harness.StepFrames(2);
    client.Configure({});
    // Nobody has signed in yet and no prompt is allowed, so the service can just report that one
    // is needed.
    client.Authenticate(sdk::SignInInteractivity::NoPrompt, keep);
    harness.StepFrames(2);
    client.Authenticate(sdk::SignInInteractivity::CanPromptOnce, keep);
    // Made in the same frame as the call above it, while that one is still under way.
    client.Authenticate(sdk::SignInInteractivity::CanPromptOnce, keep);
    harness.StepFrames(2);
    // The sign-in under way answers first, the one that found it under way after.
    EXPECT_EQ(statuses, (std::vector<std::string>{"DeveloperError", "UiSignInRequired", "Success", "AlreadyInProgress"}));
    EXPECT_TRUE(client.IsAuthenticated());
    // The temporary folder is declared after the harness and would be removed first. Destroying
    // the scene's objects here ends the service while its folder still exists.
    harness.Scenes().DestroyAll();
}

}  // namespace
}  // namespace orchard::testing
