#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

/// A trail behind a moving object: the places it passed, each kept `Time` seconds of game time,
/// drawn as dots that thin and fade with age. The dots are made once and live in the world, not
/// under the object, so they stay where it was.
class TrailRenderer : public Component {
public:
    struct Settings {
        std::shared_ptr<const Sprite> sprite;
        int maxPoints = 24;
        float time = 0.5f;
        /// World units the object must move before a new point is laid.
        float minVertexDistance = 0.05f;
        float startWidth = 0.3f;
        float endWidth = 0.05f;
        Color color = Color::White();
        int sortingOrder = 0;
    };

    explicit TrailRenderer(Settings settings) : settings_(std::move(settings)) {}

    /// How long a point lasts, in seconds.
    [[nodiscard]] float Time() const { return settings_.time; }
    void SetTime(float seconds) { settings_.time = seconds; }
    [[nodiscard]] int PointCount() const { return static_cast<int>(points_.size()); }
    /// Forgets every point.
    void Clear();

protected:
    void Awake() override;
    void OnEnable() override { Clear(); }
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Point {
        Vector3 position;
        double born = 0.0;
    };

    void HideDots();

    Settings settings_;
    std::vector<Point> points_;
    std::vector<SpriteRenderer*> dots_;
};

}  // namespace engine
