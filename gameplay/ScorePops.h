#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Singleton.h"

namespace engine {
class RectTransform;
}

namespace orchard {

class ScorePop;

/// Shows the points of every merge as a "+N" where the merge happened. The pops are made with
/// the scene and shown in turn, so play makes no object for them; when every one is still up,
/// the one shown longest ago starts over at the new merge.
class ScorePops : public engine::Singleton<ScorePops, engine::SingletonLifetime::Scene> {
public:
    /// `pops` are hidden children of `layer`, a screen-covering element over the world.
    ScorePops(engine::RectTransform& layer, std::vector<ScorePop*> pops) : layer_(layer), pops_(std::move(pops)) {}

    /// Shows `points` over the world point `at`.
    void Show(std::int32_t points, engine::Vector2 at);

private:
    engine::RectTransform& layer_;
    std::vector<ScorePop*> pops_;
    std::size_t next_ = 0;
};

}  // namespace orchard
