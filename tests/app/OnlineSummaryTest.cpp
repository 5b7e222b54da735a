#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/ChildProcess.h"
#include "tests/common/TemporaryFolder.h"

namespace {

// Long enough for the built-in player of these seeds to finish a game, and over before the board's
// first timed refresh (180 s): what the summary knows of the board comes from the refresh at the end.
const std::vector<std::string> kPlayAGame{"--headless", "--autoplay", "--seconds", "170"};

/// The summary line of a run of the built game with these arguments after `kPlayAGame`.
nlohmann::json Summary(const orchard::testing::TemporaryFolder& scratch, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), kPlayAGame.begin(), kPlayAGame.end());
    const orchard::testing::ChildProcess child = orchard::testing::RunChildProcess(ORCHARD_GAME_BINARY, arguments, scratch.Path() / "stderr.txt");
    EXPECT_EQ(child.exitStatus, 0);
    return nlohmann::json::parse(child.output.substr(child.output.find('{')), nullptr, false);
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

}  // namespace
