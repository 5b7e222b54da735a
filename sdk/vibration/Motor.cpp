#include "sdk/vibration/Motor.h"

namespace sdk {

void RunMotor(std::int64_t) {}

}  // namespace sdk
