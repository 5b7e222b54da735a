#include "sdk/vibration/Motor.h"

extern "C" {
// web/library.js: navigator.vibrate where the browser has it.
void orchard_vibrate(double milliseconds);
}

namespace sdk {

void RunMotor(std::int64_t milliseconds) { orchard_vibrate(static_cast<double>(milliseconds)); }

}  // namespace sdk
