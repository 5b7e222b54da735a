#pragma once

#include <optional>

namespace orchard {

/// Decides when play has changed the box enough to be saved. A landed drop or a merge marks the
/// box changed; the save waits until the box has been quiet for `kQuietSeconds`, so a chain of
/// merges is saved once it has settled rather than at every link, but never longer than
/// `kLongestWait` after the first unsaved change, so a box that keeps merging is still saved.
/// Times are the unscaled clock's, so a change made just before a popup paused the game is saved
/// while the popup is open.
class AutosaveTimer {
public:
    static constexpr double kQuietSeconds = 0.4;
    static constexpr double kLongestWait = 2.0;

    void MarkChanged(double now);
    /// Whether an unsaved change is waiting and its wait is over.
    [[nodiscard]] bool IsDue(double now) const;
    /// Whether a change is waiting for its save.
    [[nodiscard]] bool IsPending() const { return firstChange_.has_value(); }
    /// The box was saved: nothing is waiting.
    void Clear();

private:
    std::optional<double> firstChange_;
    double lastChange_ = 0.0;
};

}  // namespace orchard
