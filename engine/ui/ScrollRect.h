#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

/// A scroll view: a drag moves its content (a child of the viewport, which should hold a
/// RectMask and something that catches touches) with the finger, the content coasts on after
/// release and slows down, and at its ends it either stops dead (Clamped) or stretches and
/// springs back (Elastic). It runs on unscaled time, so it scrolls while the game is paused.
class ScrollRect : public Component, public DragHandler {
public:
    enum class MovementType { Elastic, Clamped };

    static constexpr float kDefaultElasticity = 0.1f;
    static constexpr float kDefaultDecelerationRate = 0.135f;

    [[nodiscard]] RectTransform* Content() const { return content_; }
    void SetContent(RectTransform* content) { content_ = content; }
    /// The visible window onto the content; its own element unless set.
    [[nodiscard]] RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    [[nodiscard]] bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    [[nodiscard]] bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    [[nodiscard]] MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    /// Elastic: about how many seconds the content takes to spring back.
    [[nodiscard]] float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    /// Whether the content coasts on after release.
    [[nodiscard]] bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    /// The fraction of its speed the coasting content keeps after a second.
    [[nodiscard]] float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    /// Canvas units per second, in the viewport's space.
    [[nodiscard]] Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    /// Stops the coasting (and a spring back in progress, until the next frame).
    void StopMovement() { velocity_ = {}; }
    [[nodiscard]] bool IsDragging() const { return dragging_; }

    /// 0 to 1 along each axis: 0 shows the content's left or bottom end, 1 its right or top end.
    [[nodiscard]] Vector2 NormalizedPosition() const;
    /// Moves the content there (values are clamped to 0 to 1) and stops its movement.
    void SetNormalizedPosition(Vector2 position);
    /// Raised with the normalized position whenever the content moves.
    [[nodiscard]] Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool HasParts() const;
    /// The viewport's rectangle and the content's bounds in the viewport's space; content smaller
    /// than the view counts as filling it, growing away from its pivot.
    void Bounds(Rect& view, Rect& content) const;
    /// How far the content, moved by `delta`, has to move back to cover the view.
    [[nodiscard]] Vector2 Offset(Vector2 delta) const;
    [[nodiscard]] Vector2 ContentPosition() const;
    void MoveContent(Vector2 position);
    /// Keeps the axes that do not scroll where they are.
    [[nodiscard]] Vector2 OnScrollingAxes(Vector2 position) const;
    void Coast(float deltaTime);

    RectTransform* content_ = nullptr;
    RectTransform* viewport_ = nullptr;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = kDefaultElasticity;
    bool inertia_ = true;
    float decelerationRate_ = kDefaultDecelerationRate;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine
