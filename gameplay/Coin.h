#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {
class Task;
}

namespace orchard {

/// A coin picture flying from where a payment happened to the HUD's coin counter: it bursts out
/// downwards, slows by a tenth each frame while a growing pull turns it towards the counter, and
/// covers the last stretch in a straight line. Positions are its anchored position in its layer,
/// in canvas units, so a flight looks the same on every screen. It moves on game time, one step
/// a frame, and stands still while the game is paused.
class Coin : public engine::Component {
public:
    /// Within this distance of the target the coin flies straight at `kFinalSpeed`.
    static constexpr float kFinalApproach = 500.0f;
    static constexpr float kFinalSpeed = 1500.0f;
    /// What the launch velocity keeps from one frame to the next.
    static constexpr float kLaunchDamping = 0.9f;

    struct Settings {
        /// Width of the downward cone coins are launched in, in degrees.
        float angle = 45.0f;
        /// Least launch speed, in canvas units a frame; the most is half as much again.
        float creationForce = 15.0f;
        /// Least pull towards the target, in canvas units a frame gained per second; the most is
        /// half as much again.
        float additionalForce = 60.0f;
    };

    explicit Coin(const Settings& settings) : settings_(settings) {}

    /// Raised once when a flight ends: true when the coin reached its target, false when it went
    /// back to the pool on the way (a new game emptied the box). Every listener is removed as the
    /// coin goes back to the pool, however it goes, so a coin reused for a later payment reports
    /// only to that payment's listener. A scene torn down under a flight reports nothing.
    [[nodiscard]] engine::Event<bool>& OnFlightEnded() { return onFlightEnded_; }
    /// Flies from where the coin is to `target`, starting on the next frame.
    void SetTarget(engine::Vector2 target);

protected:
    void OnDisable() override;

private:
    engine::Task Co_Fly();
    /// Ends the flight and tells the listeners, once.
    void EndFlight(bool arrived);

    Settings settings_;
    engine::Vector2 target_;
    bool flying_ = false;
    engine::Event<bool> onFlightEnded_;
};

}  // namespace orchard
