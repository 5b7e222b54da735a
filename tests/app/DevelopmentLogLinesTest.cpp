#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/GameRun.h"
#include "tests/common/TemporaryFolder.h"

namespace {

struct AdRunCase {
    const char* fill;
    /// Lines of the ad mediation's waterfall diagnostics and of its verbose logging that a few
    /// seconds in the game scene write with this fill.
    std::vector<std::string> developmentLines;
};

// The mediation's waterfall diagnostics and its verbose logging are for the studio's own builds:
// a release build's run writes none of them, and a development build's run writes each, which
// shows the search finds them. Both write the ordinary lines around them.
TEST(DevelopmentLogLines, OnlyADevelopmentBuildWritesThem) {
    const std::vector<AdRunCase> cases{
        {"fill", {"Waterfall Name: ", "Waterfall latency was: ", "Network -> ", "...adLoadState: ", "Mediation: initialized", "filled by"}},
        {"nofill", {"Waterfall Name: ", "Waterfall latency was: ", "Network -> ", "...error: No Fill", "Mediation: no fill for"}},
    };
    for (const AdRunCase& ads : cases) {
        SCOPED_TRACE(ads.fill);
        const orchard::testing::TemporaryFolder folder;
        const orchard::testing::GameRun run = orchard::testing::RunGame(folder, {"--scene", "InGame", "--seconds", "3", "--ads", ads.fill});
        EXPECT_EQ(run.exitStatus, 0) << ::testing::PrintToString(run.errorLines);
        EXPECT_FALSE(run.LinesWith("Bidder: starting").empty()) << ::testing::PrintToString(run.errorLines);
        for (const std::string& line : ads.developmentLines) {
            EXPECT_EQ(!run.LinesWith(line).empty(), orchard::testing::kDevelopmentBuild) << line << ::testing::PrintToString(run.errorLines);
        }
    }
}

}  // namespace
