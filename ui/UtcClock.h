#pragma once

#include <cstdint>
#include <functional>

namespace orchard {

/// Stored times are ticks of 100 nanoseconds since 0001-01-01 00:00 UTC (the proleptic Gregorian
/// calendar). UTC, not local time: a time zone or daylight saving change moves local time by
/// hours, which would end a day's window early or stretch it past a day.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
/// 1970-01-01 00:00 UTC, where the system clock counts from.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

/// Where code that keeps wall-clock windows reads the current time, in ticks. The game reads the
/// system clock; tests set the time they need.
using UtcClock = std::function<std::int64_t()>;

/// The system clock's now, in ticks.
[[nodiscard]] std::int64_t SystemUtcTicks();

}  // namespace orchard
