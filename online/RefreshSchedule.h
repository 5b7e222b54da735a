#pragma once

#include <string>

namespace orchard {

/// "mm:ss" of what is left of a countdown: the seconds rounded to the millisecond, then
/// truncated to whole seconds ("02:59" until 179 s are left, "00:00" in its last second).
[[nodiscard]] std::string CountdownText(double secondsLeft);

/// When one view of the leaderboard was last refreshed, on real time since the start, and when
/// it is due again. Everything is worked out from that moment and the time now, never by adding
/// up frame times, so the countdown keeps time over any number of frames.
class RefreshSchedule {
public:
    static constexpr double kPeriodSeconds = 180.0;

    /// Whether a refresh asked for now may load: the period since the last has passed. The last
    /// refresh starts at 0, so none may in the run's first period.
    [[nodiscard]] bool MayRefresh(double now) const { return now - last_ >= kPeriodSeconds; }
    /// A refresh asked for loaded at `now`: the countdown starts again from there.
    void Refreshed(double now) { last_ = now; }
    /// The timer's look at `now`: true once the period has run out, and then the next period
    /// counts from the moment this one ran out, unless a whole period more has gone by (a stall),
    /// when it counts from now. However long a frame, one run-out gives one refresh.
    [[nodiscard]] bool RunOut(double now);
    /// What the view's countdown shows at `now`: its time left, or nothing once it has run out.
    [[nodiscard]] std::string Text(double now) const;
    /// When the period now running started.
    [[nodiscard]] double LastRefresh() const { return last_; }

private:
    double last_ = 0.0;
};

}  // namespace orchard
