#pragma once

#include <functional>
#include <vector>

#include "effects/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/events/Event.h"

namespace engine {
class Task;
}

namespace orchard {

/// Animates one user-interface element two ways: a slide along straight legs of its local
/// position, on unscaled time (a popup sliding in), and a pop of its scale along three curves,
/// on game time (a HUD element popping). Disabling stops both where they are.
class TweenUI : public engine::Component {
public:
    struct Script {
        std::vector<TweenPositionData> positions;
        float scaleDuration = 0.3f;
        engine::Curve scaleX;
        engine::Curve scaleY;
        engine::Curve scaleZ;
    };

    explicit TweenUI(Script script) : script_(std::move(script)) {}

    /// Raised when a slide ends, after its callback.
    [[nodiscard]] engine::Event<>& OnTweenEnd() { return onTweenEnd_; }
    /// Slides with the callback, interrupt and interrupt time last given.
    void TweenPosition();
    /// Keeps the three, then slides. The interrupt fires at most once in the component's life.
    void TweenPosition(std::function<void()> callback, std::function<void()> interrupt, float interruptTime);
    /// Pops the scale along the curves; it always ends at (1, 1, 1).
    void TweenScale();

private:
    engine::Task Co_Slide();
    engine::Task Co_Pop();

    Script script_;
    std::function<void()> callback_;
    // Its interrupt is never re-armed: it fires once in the component's life.
    TweenLegClock clock_;
    float scaleTick_ = 0.0f;
    engine::Event<> onTweenEnd_;
};

}  // namespace orchard
