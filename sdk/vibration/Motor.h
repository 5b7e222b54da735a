#pragma once

#include <cstdint>

namespace sdk {

/// Runs the device's vibration motor for `milliseconds` (more than 0). A desktop has no motor
/// and does nothing; a browser asks the page's vibration API, which a phone's browser honours.
void RunMotor(std::int64_t milliseconds);

}  // namespace sdk
