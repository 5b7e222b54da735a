/*
 * Counts the vibration requests above zero and keeps the last one's length before handing each to
 * the motor.
 */
#include "sdk/vibration/Vibrator.h"

#include "sdk/vibration/Motor.h"

namespace sdk {

Vibrator& Vibrator::Device() {
    static Vibrator device;
    return device;
}

void Vibrator::Vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0) return;
    ++count_;
    lastMilliseconds_ = milliseconds;
    RunMotor(milliseconds);
}

void Vibrator::Reset() { *this = Vibrator(); }

}  // namespace sdk
