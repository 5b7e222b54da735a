/*
 * Keeps the free-coin limit on two shared variables, a count of claims left and the tick at which
 * the window began. Callers pass in the current time, so nothing here reads a clock. Refresh must
 * run before Grant once a window is over, because Grant looks at the count alone and refuses at 0.
 */
#include "ui/CoinRewardWindow.h"

#include <algorithm>

#include "ads/AnalyticsManager.h"
#include "engine/core/Format.h"
#include "engine/log/Log.h"
#include "framework/Variables.h"
#include "gameplay/CoinPayout.h"
#include "gameplay/GameManager.h"

namespace orchard {

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 60 * kSecondsPerMinute;

std::string TwoDigits(std::int64_t value) { return engine::Format(value < 10 ? "0{0}" : "{0}", value); }

}  // namespace

std::int32_t CoinRewardWindow::ClaimsLeft() const { return claimsLeft_->Value(); }

std::int64_t CoinRewardWindow::RemainingTicks(std::int64_t now) const {
    // The stored start may be any count the store held; brought within a window of now first,
    // the difference cannot overflow.
    const std::int64_t elapsed = now - std::clamp<std::int64_t>(windowStart_->Value(), now - kWindowTicks, now + kWindowTicks);
    // Started 5 hours ago leaves 19 hours. A start 2 hours ahead of now gives 26, cut to 24.
    return std::clamp<std::int64_t>(kWindowTicks - elapsed, 0, kWindowTicks);
}

void CoinRewardWindow::Refresh(std::int64_t now) {
    if (claimsLeft_->Value() < kClaims && RemainingTicks(now) == 0) claimsLeft_->SetValue(kClaims);
}

bool CoinRewardWindow::Grant(std::int64_t now, engine::Vector2 from) {
    GameManager* game = GameManager::Instance();
    CoinPayout* payout = CoinPayout::Instance();
    const std::int32_t left = claimsLeft_->Value();
    if (game == nullptr || payout == nullptr || left <= 0) {
        engine::Log::Warning("A coin reward was granted with {0} claims left and {1}; nothing is paid", left,
                             game && payout ? "a game running" : "no game running");
        return false;
    }
    // Only the claim that breaks a full set starts the window; later ones keep its start, so they
    // do not postpone the refill.
    if (left == kClaims) windowStart_->SetValue(now);
    claimsLeft_->SetValue(left - 1);
    payout->PayCoins(kCoinsPerClaim, from);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->ReportCoinReward();
    return true;
}

// Adding one tick less than a second before dividing rounds up: 3661.5 seconds count as 3662 and
// read "01:01:02".
std::string CountdownText(std::int64_t ticks) {
    const std::int64_t seconds = (std::max<std::int64_t>(ticks, 0) + kTicksPerSecond - 1) / kTicksPerSecond;
    return TwoDigits(seconds / kSecondsPerHour) + ":" + TwoDigits(seconds / kSecondsPerMinute % 60) + ":" + TwoDigits(seconds % 60);
}

}  // namespace orchard
