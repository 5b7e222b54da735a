#pragma once

#include "engine/core/Component.h"

namespace engine {
class Task;
}

namespace orchard {

/// An effect from the object pool that returns itself when its time is up, on game time.
class PooledEffect : public engine::Component {
public:
    explicit PooledEffect(float duration) : duration_(duration) {}

    [[nodiscard]] float Duration() const { return duration_; }

protected:
    void OnEnable() override;

private:
    engine::Task Co_ReturnWhenDone();

    float duration_;
};

}  // namespace orchard
