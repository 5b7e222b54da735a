/*
 * Turns the time since a view's last refresh into countdown text and a once-per-period signal.
 */
#include "online/RefreshSchedule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orchard {

std::string CountdownText(double secondsLeft) {
    const long long milliseconds = std::llround(std::max(0.0, secondsLeft) * 1000.0);
    const long long seconds = milliseconds / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

bool RefreshSchedule::RunOut(double now) {
    if (now - last_ <= kPeriodSeconds) return false;
    const double ranOut = last_ + kPeriodSeconds;
    // With last_ at 0, a look at 200 moves it to 180, while one at 400 moves it to 400, skipping
    // the missed period.
    last_ = now - ranOut < kPeriodSeconds ? ranOut : now;
    return true;
}

std::string RefreshSchedule::Text(double now) const {
    const double elapsed = now - last_;
    return elapsed > kPeriodSeconds ? std::string() : CountdownText(kPeriodSeconds - elapsed);
}

}  // namespace orchard
