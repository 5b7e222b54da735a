#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace engine {

namespace {
// Float frame lengths summed in double drift by far less than this; without the slack a step
// due exactly at the end of a frame could slip into the next one.
constexpr double kStepSlack = 1e-7;
}  // namespace

void Time::SetFixedDeltaTime(float seconds) {
    if (!ORCHARD_CHECK(seconds > 0.0f, "The fixed step must be a positive number of seconds.")) return;
    fixedDeltaTime_ = seconds;
}

void Time::SetTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }

void Time::SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = std::max(1, framesPerSecond); }

void Time::BeginFrame(double clockSeconds) {
    if (startClockSeconds_ < 0.0) {
        // The first frame measures from the moment the engine started.
        startClockSeconds_ = clockSeconds - 1.0 / targetFrameRate_;
        lastClockSeconds_ = startClockSeconds_;
    }
    const double elapsed = std::max(0.0, clockSeconds - lastClockSeconds_);
    lastClockSeconds_ = clockSeconds;
    realtimeSinceStartup_ = clockSeconds - startClockSeconds_;
    // Times are summed in double from the clock's double, so long runs keep exact frame counts.
    const double unscaled = std::min<double>(elapsed, maximumDeltaTime_);
    const double scaled = unscaled * timeScale_;
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    deltaTime_ = static_cast<float>(scaled);
    unscaledTime_ += unscaled;
    gameTime_ += scaled;
    // The steps are paid from the float frame time, the same rounding as the float step: a step
    // of one frame then runs exactly once every frame.
    fixedAccumulator_ += deltaTime_;
    ++frameCount_;
}

bool Time::BeginFixedStep() {
    if (fixedAccumulator_ + kStepSlack < fixedDeltaTime_) return false;
    fixedAccumulator_ -= fixedDeltaTime_;
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

}  // namespace engine
