/*
 * Draws a trail with a fixed pool of dots, made switched off in `Awake`. Each `LateUpdate` drops
 * expired points, lays a new one if the object has moved far enough, and shows point i with dot i.
 * `points_` runs from oldest to newest and is held to `maxPoints`, so each point has a dot.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

void TrailRenderer::Awake() {
    points_.reserve(static_cast<std::size_t>(settings_.maxPoints));
    for (int i = 0; i < settings_.maxPoints; ++i) {
        Object& dot = GetScenes().CreateObject("TrailDot");
        auto& renderer = dot.AddComponent<SpriteRenderer>();
        renderer.SetSprite(settings_.sprite);
        renderer.SetSortingOrder(settings_.sortingOrder);
        dot.SetActive(false);
        dots_.push_back(&renderer);
    }
}

void TrailRenderer::Clear() {
    points_.clear();
    HideDots();
}

void TrailRenderer::OnDisable() { Clear(); }

void TrailRenderer::OnDestroy() {
    // The dots have no parent, so they do not go with this object and must be destroyed here.
    for (SpriteRenderer* dot : dots_) GetScenes().Destroy(dot->GetObject());
    dots_.clear();
}

void TrailRenderer::HideDots() {
    for (SpriteRenderer* dot : dots_) {
        if (dot->GetObject().ActiveSelf()) dot->GetObject().SetActive(false);
    }
}

void TrailRenderer::LateUpdate() {
    const double now = GetTime().GameTime();
    std::erase_if(points_, [&](const Point& point) { return now - point.born > settings_.time; });
    const Vector3 here = GetTransform().Position();
    // An empty list always gets a point, so an object at rest still keeps one dot beneath it.
    if (points_.empty() || (here - points_.back().position).Length() >= settings_.minVertexDistance) {
        // The front is the oldest point; dropping it makes room for the new one.
        if (static_cast<int>(points_.size()) == settings_.maxPoints) points_.erase(points_.begin());
        points_.push_back({here, now});
    }
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        Object& dot = dots_[i]->GetObject();
        if (i >= points_.size()) {
            if (dot.ActiveSelf()) dot.SetActive(false);
            continue;
        }
        const Point& point = points_[i];
        // With a time of 0.5, a point laid 0.2 seconds ago has age 0.4: widths 0.3 to 0.05 give
        // 0.2, and 60% of the alpha is left. A time of zero counts as fully aged, which avoids
        // dividing by it.
        const float age = settings_.time > 0.0f ? static_cast<float>(std::clamp((now - point.born) / settings_.time, 0.0, 1.0)) : 1.0f;
        const float width = Lerp(settings_.startWidth, settings_.endWidth, age);
        if (!dot.ActiveSelf()) dot.SetActive(true);
        // Set every frame, because removing an old point shifts the later ones to other dots.
        dot.GetTransform().SetPosition(point.position);
        dot.GetTransform().SetLocalScale({width, width, 1.0f});
        dots_[i]->SetColor(settings_.color.WithAlpha(settings_.color.a * (1.0f - age)));
    }
}

}  // namespace engine
