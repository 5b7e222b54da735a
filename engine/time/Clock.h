#pragma once

namespace engine {

/// Where the engine reads real time from. The steady clock is for play; the virtual clock is
/// stepped by the engine one exact frame at a time, so headless runs and tests repeat exactly.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since some fixed moment; never goes back.
    [[nodiscard]] virtual double Seconds() const = 0;
    /// Called by the engine before each frame with the frame length it aims for.
    virtual void BeginFrame(double targetFrameSeconds) = 0;
};

/// The machine's monotonic clock; the engine paces frames to it.
class SteadyClock final : public Clock {
public:
    [[nodiscard]] double Seconds() const override;
    void BeginFrame(double) override {}
};

/// A clock that moves only when the engine begins a frame, by exactly one target frame.
class VirtualClock final : public Clock {
public:
    [[nodiscard]] double Seconds() const override { return seconds_; }
    void BeginFrame(double targetFrameSeconds) override { seconds_ += targetFrameSeconds; }
    /// Moves the clock by extra seconds, as a slow frame or a stall would.
    void Advance(double seconds) { seconds_ += seconds; }

private:
    double seconds_ = 0.0;
};

}  // namespace engine
