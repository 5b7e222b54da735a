/*
 * Takes the next pop in a ring and places it by turning the world point into screen pixels and
 * those into the layer's own coordinates; without pops or a main camera the points go unshown.
 */
#include "gameplay/ScorePops.h"

#include "effects/ScorePop.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace orchard {

void ScorePops::Show(std::int32_t points, engine::Vector2 at) {
    const engine::Camera* camera = engine::Camera::Main();
    if (pops_.empty() || camera == nullptr) return;
    ScorePop& pop = *pops_[next_];
    next_ = (next_ + 1) % pops_.size();
    const engine::Vector3 screen = camera->WorldToScreenPoint({at.x, at.y, 0.0f});
    const engine::Vector2 local = layer_.ScreenToLocal({screen.x, screen.y});
    engine::Object& object = pop.GetObject();
    object.GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
    object.SetActive(true);
    pop.Show(points);
}

}  // namespace orchard
