#pragma once

#include <algorithm>
#include <optional>

namespace orchard {

/// When a failed ad load is tried again: after 3 s, then after twice as long each time up to a
/// minute, then no more until the game asks for an ad of that kind. A phone without a
/// connection thus tries six times over two and a half minutes instead of every 3 s for ever,
/// and one that comes back online gets an ad as soon as the game next wants one. Counted in
/// real time by the caller, so a load fails and is retried while a popup pauses the game.
class AdLoadRetry {
public:
    static constexpr double kFirstDelay = 3.0;
    static constexpr double kLongestDelay = 60.0;

    /// A retry to make `delay` seconds after a failure; only the latest retry is ever due.
    struct Retry {
        double delay = 0.0;
        int ticket = 0;
    };

    /// A load went out.
    void Loading() { state_ = State::Loading; }
    /// A load filled: the next failure starts over from the first delay.
    void Loaded() {
        state_ = State::Loaded;
        nextDelay_ = kFirstDelay;
    }
    /// A load failed: the retry to make, or nothing when the back-off is spent and loads wait
    /// to be asked for.
    [[nodiscard]] std::optional<Retry> Failed() {
        if (nextDelay_ > kLongestDelay) {
            state_ = State::GivenUp;
            return std::nullopt;
        }
        state_ = State::Waiting;
        const double delay = nextDelay_;
        nextDelay_ = delay >= kLongestDelay ? kLongestDelay * 2.0 : std::min(delay * 2.0, kLongestDelay);
        return Retry{delay, ++ticket_};
    }
    /// Whether `retry` is still the one to make: no load went out since it was given.
    [[nodiscard]] bool IsDue(const Retry& retry) const { return state_ == State::Waiting && retry.ticket == ticket_; }
    /// Whether the game, wanting an ad now, should load one: none is loaded or loading. The
    /// back-off starts over.
    [[nodiscard]] bool AskAgain() {
        if (state_ == State::Loading || state_ == State::Loaded) return false;
        nextDelay_ = kFirstDelay;
        return true;
    }

private:
    enum class State { Idle, Loading, Waiting, Loaded, GivenUp };

    State state_ = State::Idle;
    double nextDelay_ = kFirstDelay;
    int ticket_ = 0;
};

}  // namespace orchard
