#pragma once

#include "engine/core/Component.h"

namespace orchard {

/// A pooled one-shot effect: once its `duration` of game time has passed since it was enabled,
/// it returns its object to the pool.
class Effect : public engine::Component {
public:
    explicit Effect(float duration) : duration_(duration) {}

    [[nodiscard]] float Duration() const { return duration_; }

protected:
    void OnEnable() override { tick_ = 0.0f; }
    void FixedUpdate() override;

private:
    float duration_;
    float tick_ = 0.0f;
};

}  // namespace orchard
