#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace orchard {

/// The dotted aim line under the held fruit: copies of one dot picture laid end to end from the
/// object's position to `LocalTarget`.
class DottedLine : public engine::Component {
public:
    /// `maxSegments` copies are made once; a longer line shows only that many.
    DottedLine(std::shared_ptr<const engine::Sprite> segment, int maxSegments, int sortingOrder);

    [[nodiscard]] engine::Vector3 LocalTarget() const { return localTarget_; }
    void SetLocalTarget(engine::Vector3 target) { localTarget_ = target; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::shared_ptr<const engine::Sprite> segment_;
    int maxSegments_;
    int sortingOrder_;
    std::vector<engine::SpriteRenderer*> segments_;
    engine::Vector3 localTarget_;
};

}  // namespace orchard
