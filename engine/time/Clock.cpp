#include "engine/time/Clock.h"

#include <chrono>

namespace engine {

double SteadyClock::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
