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
    unscaledDeltaTime_ = static_cast<float>(std::min<double>(elapsed, maximumDeltaTime_));
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    gameTime_ += deltaTime_;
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
