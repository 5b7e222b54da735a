#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace orchard {

class Fruit;

/// Makes the deadline's picture pulse while fruits crowd the region just below it: once the
/// region has held some fruit for more than a second without emptying, the picture's alpha swings
/// between 0 and 0.5, a second each way.
class WarningLine : public engine::Component {
public:
    static constexpr float kFruitDuration = 1.0f;
    static constexpr float kDuration = 1.0f;
    static constexpr float kPeakAlpha = 0.5f;

    explicit WarningLine(engine::SpriteRenderer& deadline) : deadline_(deadline) { fruits_.reserve(64); }

    [[nodiscard]] std::size_t FruitCount() const { return fruits_.size(); }

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetAlpha(float alpha);

    engine::SpriteRenderer& deadline_;
    // Fruit component ids of the fruits inside, kept sorted.
    std::vector<int> fruits_;
    float fruitTick_ = 0.0f;
    bool fadeInOutFlag_ = false;
    bool fadeInFlag_ = false;
    float tick_ = 0.0f;
};

}  // namespace orchard
