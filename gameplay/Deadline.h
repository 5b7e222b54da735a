#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace orchard {

class Fruit;

/// Decides when a game is lost: a fruit that rests wholly above the deadline for more than 3 s of
/// game time ends it; after 1 s it shows its frightened face and blinks red. Watches the fruits
/// inside its trigger region, on its own object.
class Deadline : public engine::Component {
public:
    static constexpr float kWarnAfter = 1.0f;
    static constexpr float kLoseAfter = 3.0f;

    /// One tracked fruit: the game time it has spent wholly above the line without a break.
    struct Timer {
        int objectId = 0;
        float Tick = 0.0f;
        Fruit* fruit = nullptr;
    };

    /// `deadlinePosition`'s local y is the deadline, in the box's frame.
    explicit Deadline(engine::Transform& deadlinePosition);

    /// The deadline's height in the box's local coordinates.
    [[nodiscard]] float DeadlineY() const;
    /// Forgets every tracked fruit at the end of the current physics step.
    void Clear() { clearFlag_ = true; }
    [[nodiscard]] bool ClearFlag() const { return clearFlag_; }
    [[nodiscard]] const std::vector<Timer>& Timers() const { return timers_; }
    /// Whether `fruit` lies wholly above the line: its lowest point at or above it.
    [[nodiscard]] bool IsAbove(const Fruit& fruit) const;
    /// Whether a fruit of scale `scaleY` whose centre is at local height `localY` lies wholly above the line.
    [[nodiscard]] bool IsAbove(float localY, float scaleY) const;

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Track(engine::Collider& other);
    [[nodiscard]] std::vector<Timer>::iterator Slot(int objectId);

    engine::Transform& deadlinePosition_;
    std::vector<Timer> timers_;
    bool clearFlag_ = false;
};

}  // namespace orchard
