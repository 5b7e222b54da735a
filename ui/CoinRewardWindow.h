#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector.h"
#include "ui/UtcClock.h"

namespace orchard {

class VariableInt;
class VariableLong;

/// The free-coin claims that a rewarded ad pays: three per window of 24 hours, the window
/// starting at the first claim of a full set. The claims left and the window's start are the
/// shared `CoinRewardCount` and `CoinRewardTime` variables, so every place that offers the
/// claim counts against the same three. Times are UTC ticks (`UtcClock`).
class CoinRewardWindow {
public:
    static constexpr std::int32_t kClaims = 3;
    static constexpr std::int32_t kCoinsPerClaim = 500;
    static constexpr std::int64_t kWindowTicks = 24LL * 60 * 60 * kTicksPerSecond;

    CoinRewardWindow(VariableInt& claimsLeft, VariableLong& windowStart) : claimsLeft_(&claimsLeft), windowStart_(&windowStart) {}

    [[nodiscard]] std::int32_t ClaimsLeft() const;
    [[nodiscard]] VariableInt& ClaimsLeftVariable() const { return *claimsLeft_; }
    /// What is left of the window at `now`, between 0 and a whole window: a clock set back before
    /// the window's start shows at most a day to wait, never more.
    [[nodiscard]] std::int64_t RemainingTicks(std::int64_t now) const;
    /// Gives every claim back once the window is over.
    void Refresh(std::int64_t now);
    /// Uses one claim for a granted reward and pays its coins, which rise from `from` (a screen
    /// point), and says whether it paid; a reward with no claim left to use pays nothing.
    bool Grant(std::int64_t now, engine::Vector2 from);

private:
    VariableInt* claimsLeft_;
    VariableLong* windowStart_;
};

/// A span of ticks as "HH:MM:SS", rounded up to the whole second, so it reads 00:00:00 only when
/// nothing is left.
[[nodiscard]] std::string CountdownText(std::int64_t ticks);

}  // namespace orchard
