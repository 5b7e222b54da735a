#pragma once

#include "engine/core/Component.h"

namespace engine {
class Task;
}

namespace orchard {

/// Shakes its object (the camera): every `period` it jumps to a random local position inside a
/// box, and after `duration` it is back at the position it had when enabled. Runs on unscaled
/// time, so it shakes while the game is paused too.
class ObjectShaker : public engine::Component {
public:
    struct Settings {
        float duration = 0.3f;
        float period = 0.03f;
        engine::Vector2 min{-0.12f, -0.12f};
        engine::Vector2 max{0.12f, 0.12f};
    };

    explicit ObjectShaker(Settings settings) : settings_(settings) {}

    /// Starts a shake; a second one while one runs runs beside it on the same clocks.
    void Shake();
    [[nodiscard]] bool IsShakeOn() const { return isShakeOn_; }
    void SetIsShakeOn(bool on) { isShakeOn_ = on; }

protected:
    void OnEnable() override;

private:
    engine::Task Co_Shake();

    Settings settings_;
    engine::Vector3 originPos_;
    float tick_ = 0.0f;
    float tick2_ = 0.0f;
    bool isShakeOn_ = false;
};

}  // namespace orchard
