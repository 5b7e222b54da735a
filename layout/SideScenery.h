#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace orchard {

/// Shows its picture beside the game's portrait column while it is enabled, in a window wider
/// than a phone (`engine::Graphics::SetSideScenery`): each scene gives the sides its own backdrop.
class SideScenery : public engine::Component {
public:
    explicit SideScenery(std::shared_ptr<const engine::Sprite> picture) : picture_(std::move(picture)) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const engine::Sprite> picture_;
};

}  // namespace orchard
