/*
 * Checks the day-long window after which coin rewards are refilled, and the text of its countdown.
 * The window works on the two variables handed to it, so the tests set them up, pass in the
 * current time as ticks and read the variables back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/Variables.h"
#include "ui/CoinRewardWindow.h"

namespace orchard::testing {
namespace {

constexpr std::int64_t kSecond = kTicksPerSecond;
constexpr std::int64_t kDay = CoinRewardWindow::kWindowTicks;
// A fixed present, so that no case depends on the real clock.
constexpr std::int64_t kNow = 638'700'000'000'000'000;

TEST(CoinRewardWindowTest, TheWindowEndsADayAfterItsStartWhateverTheClockDid) {
    struct Case {
        const char* what;
        std::int32_t left;
        std::int64_t start;
        std::int64_t remaining;
        std::int32_t leftAfter;
    };
    // A start later than now counts as a full day left, never more, so a clock set back cannot
    // stretch the wait. A start of 0 leaves nothing to wait for and refills to 3.
    const Case cases[] = {
        {"a day has passed", 1, kNow - kDay, 0, 3},
        {"a tick short of a day", 1, kNow - kDay + 1, 1, 1},
        {"none left, an hour in", 0, kNow - 3600 * kSecond, kDay - 3600 * kSecond, 0},
        {"the clock was set back past the start", 0, kNow + 5 * kDay, kDay, 0},
        {"a start no clock can reach", 0, std::numeric_limits<std::int64_t>::max(), kDay, 0},
        {"never claimed", 3, 0, 0, 3},
        {"none left and never started", 0, 0, 0, 3},
    };
    for (const Case& c : cases) {
        VariableInt left(c.left);
        VariableLong start(c.start);
        CoinRewardWindow window(left, start);
        EXPECT_EQ(window.RemainingTicks(kNow), c.remaining) << c.what;
        window.Refresh(kNow);
        EXPECT_EQ(left.Value(), c.leftAfter) << c.what;
        // Refresh may refill the count but must leave the start as it was.
        EXPECT_EQ(start.Value(), c.start) << c.what;
    }
}

TEST(CoinRewardWindowTest, CountdownReadsHoursMinutesAndSecondsRoundedUp) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"}, {1, "00:00:01"}, {kSecond, "00:00:01"}, {kSecond + 1, "00:00:02"},
        {(3600 + 2 * 60 + 3) * kSecond, "01:02:03"}, {kDay, "24:00:00"}, {-kSecond, "00:00:00"},
    };
    // Rounding up keeps "00:00:00" for when no time is left: a single tick still reads as one
    // second. Negative time reads as zero.
    for (const auto& [ticks, text] : cases) EXPECT_EQ(CountdownText(ticks), text) << ticks;
}

}  // namespace
}  // namespace orchard::testing
