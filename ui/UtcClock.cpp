/*
 * Turns the system clock's time into ticks by rescaling its count and shifting the starting point.
 */
#include "ui/UtcClock.h"

#include <chrono>

namespace orchard {

std::int64_t SystemUtcTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    // One second past the Unix epoch gives 621'355'968'010'000'000.
    return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace orchard
