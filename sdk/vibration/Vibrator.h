#pragma once

#include <cstdint>

namespace sdk {

/// The phone's vibrator. It keeps what was asked of it, so runs and tests can see the game's
/// vibrations, and runs the device's motor where there is one (a phone's browser; see Motor.h).
class Vibrator {
public:
    /// The one vibrator of the device.
    [[nodiscard]] static Vibrator& Device();

    /// Vibrates for `milliseconds`; 0 or less does nothing.
    void Vibrate(std::int64_t milliseconds);

    [[nodiscard]] int Count() const { return count_; }
    [[nodiscard]] std::int64_t LastMilliseconds() const { return lastMilliseconds_; }
    /// Forgets what was asked so far (a test's fresh start).
    void Reset();

private:
    int count_ = 0;
    std::int64_t lastMilliseconds_ = 0;
};

}  // namespace sdk
