#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/JsonFile.h"
#include "online/OnlineSetting.h"
#include "sdk/gameservice/ServiceDatabase.h"

#include "tests/common/ChildProcess.h"
#include "tests/common/TemporaryFolder.h"

namespace {

// Long enough for the built-in player of these seeds to finish a game, and over before the board's
// first timed refresh (180 s): what the summary knows of the board comes from the refresh at the end.
const std::vector<std::string> kPlayAGame{"--headless", "--autoplay", "--seconds", "170"};

/// A run of the built game with these arguments after `kPlayAGame`, its errors into `errorLog`.
orchard::testing::ChildProcess Play(std::vector<std::string> arguments, const std::filesystem::path& errorLog) {
    arguments.insert(arguments.begin(), kPlayAGame.begin(), kPlayAGame.end());
    return orchard::testing::RunChildProcess(ORCHARD_GAME_BINARY, arguments, errorLog);
}

nlohmann::json SummaryOf(const orchard::testing::ChildProcess& run) {
    EXPECT_EQ(run.exitStatus, 0);
    const std::size_t line = run.output.find('{');
    return nlohmann::json::parse(line == std::string::npos ? std::string() : run.output.substr(line), nullptr, false);
}

/// The summary line of a run of the built game with these arguments after `kPlayAGame`.
nlohmann::json Summary(const orchard::testing::TemporaryFolder& scratch, std::vector<std::string> arguments) {
    return SummaryOf(Play(std::move(arguments), scratch.Path() / "stderr.txt"));
}

// A run that finished a game asks the board again before it ends, so its summary says where the
// account's best stands; installs that share a service folder rank against each other, and an
// offline run knows its best but no place on the board.
TEST(OnlineSummary, SaysTheAccountsBestAndItsPlaceOnTheBoardAfterTheLastRefresh) {
    const orchard::testing::TemporaryFolder scratch;
    const std::string services = (scratch.Path() / "services").string();
    const nlohmann::json alice = Summary(scratch, {"--seed", "3", "--data-dir", (scratch.Path() / "alice").string(), "--services", services, "--player", "Alice"});
    ASSERT_GE(alice.value("games", 0), 1);
    EXPECT_EQ(alice["signed_in"], true);
    EXPECT_GT(alice.value("best_score", 0), 0);
    EXPECT_EQ(alice["leaderboard_score"], alice["best_score"]);
    EXPECT_EQ(alice["rank"], 1);

    const nlohmann::json bob = Summary(scratch, {"--seed", "5", "--data-dir", (scratch.Path() / "bob").string(), "--services", services, "--player", "Bob"});
    ASSERT_GE(bob.value("games", 0), 1);
    EXPECT_EQ(bob["leaderboard_score"], bob["best_score"]);
    EXPECT_EQ(bob["rank"], bob.value("best_score", 0) > alice.value("best_score", 0) ? 1 : 2);

    const nlohmann::json offline = Summary(scratch, {"--seed", "3", "--data-dir", (scratch.Path() / "offline").string(), "--offline"});
    EXPECT_EQ(offline["signed_in"], false);
    EXPECT_EQ(offline["best_score"], alice["best_score"]) << "the same game, kept in the account record";
    EXPECT_EQ(offline["rank"], -1);
    EXPECT_EQ(offline["leaderboard_score"], 0);
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "offline" / "services")) << "an offline run never reaches the service";
}

// Installs that play at the same time share the service's database, which keeps every one's best.
TEST(OnlineSummary, InstallsPlayingAtOnceEachKeepTheirBestOnTheSharedBoard) {
    const orchard::testing::TemporaryFolder scratch;
    const std::filesystem::path services = scratch.Path() / "services";
    const std::array<const char*, 3> seeds{"3", "5", "4"};
    std::array<orchard::testing::ChildProcess, 3> runs;
    std::vector<std::thread> players;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        players.emplace_back([&, i] {
            const std::filesystem::path device = scratch.Path() / ("device" + std::to_string(i));
            runs[i] = Play({"--seed", seeds[i], "--data-dir", device.string(), "--services", services.string()}, scratch.Path() / (device.filename().string() + ".txt"));
        });
    }
    for (std::thread& player : players) player.join();

    std::multiset<std::int64_t> bests;
    for (const orchard::testing::ChildProcess& run : runs) {
        const nlohmann::json summary = SummaryOf(run);
        ASSERT_GE(summary.value("games", 0), 1);
        EXPECT_EQ(summary["signed_in"], true);
        bests.insert(summary.value("best_score", 0));
    }
    std::string problem;
    const std::unique_ptr<sdk::ServiceDatabase> database = sdk::ServiceDatabase::Open(services / sdk::ServiceDatabase::kFileName, problem);
    ASSERT_NE(database, nullptr) << problem;
    orchard::OnlineSetting setting;
    setting.Load(orchard::ReadJsonFile(std::filesystem::path(ORCHARD_DATA_DIR) / "online.json").value_or(nlohmann::json()), "online.json");
    const std::string& id = setting.LeaderboardId(orchard::PlatformKind::Android);
    const std::optional<std::vector<sdk::StoredScore>> board = database->ReadScores(id, sdk::TimeSpan::AllTime, 0);
    ASSERT_TRUE(board);
    std::multiset<std::int64_t> kept;
    for (const sdk::StoredScore& score : *board) kept.insert(score.value);
    EXPECT_EQ(kept, bests);
}

}  // namespace
