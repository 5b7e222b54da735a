#pragma once

#include <cstdint>

namespace engine {

/// Frame and physics time. Game time is scaled by the time scale (0 pauses it, and with it the
/// physics steps and game-time tasks); unscaled time runs on regardless.
class Time {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

    /// Game seconds of this frame; inside a physics step, the fixed step.
    [[nodiscard]] float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    [[nodiscard]] float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    [[nodiscard]] float FixedDeltaTime() const { return fixedDeltaTime_; }
    /// Seconds per physics step; must be positive.
    void SetFixedDeltaTime(float seconds);
    [[nodiscard]] float TimeScale() const { return timeScale_; }
    /// 0 stops game time; negative values are taken as 0.
    void SetTimeScale(float scale);
    /// Game seconds since start; inside a physics step, the time of that step.
    [[nodiscard]] double GameTime() const { return inFixedStep_ ? fixedTime_ : gameTime_; }
    [[nodiscard]] double UnscaledTime() const { return unscaledTime_; }
    [[nodiscard]] double RealtimeSinceStartup() const { return realtimeSinceStartup_; }
    /// Frames begun since start; the first frame is 1.
    [[nodiscard]] std::int64_t FrameCount() const { return frameCount_; }
    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate_; }
    /// Frames per second the engine paces to (and the virtual clock steps by); at least 1.
    void SetTargetFrameRate(int framesPerSecond);
    /// The longest frame the game sees: a longer stall is cut to this, so physics never
    /// runs more than a few steps to catch up.
    [[nodiscard]] float MaximumDeltaTime() const { return maximumDeltaTime_; }
    [[nodiscard]] bool InFixedStep() const { return inFixedStep_; }

    /// Engine side: starts a frame at clock time `clockSeconds`.
    void BeginFrame(double clockSeconds);
    /// Engine side: whether another physics step is due in this frame; if so, enters it.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    double gameTime_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtimeSinceStartup_ = 0.0;
    double startClockSeconds_ = -1.0;
    double lastClockSeconds_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool inFixedStep_ = false;
};

}  // namespace engine
