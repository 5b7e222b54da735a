/*
 * Keeps two times: each change moves the last one, while the first stays until Clear and caps the
 * wait.
 */
#include "gameplay/AutosaveTimer.h"

namespace orchard {

void AutosaveTimer::MarkChanged(double now) {
    if (!firstChange_) firstChange_ = now;
    lastChange_ = now;
}

bool AutosaveTimer::IsDue(double now) const {
    if (!firstChange_) return false;
    return now - lastChange_ >= kQuietSeconds || now - *firstChange_ >= kLongestWait;
}

void AutosaveTimer::Clear() { firstChange_.reset(); }

}  // namespace orchard
