#pragma once

#include <chrono>

namespace orchard::bench {

/// Wall time on the steady clock since it was made or last restarted.
class Stopwatch {
public:
    void Restart() { start_ = Clock::now(); }
    [[nodiscard]] double Microseconds() const { return std::chrono::duration<double, std::micro>(Clock::now() - start_).count(); }
    [[nodiscard]] double Seconds() const { return Microseconds() * 1e-6; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

}  // namespace orchard::bench
