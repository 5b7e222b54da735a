#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

/// An orthographic camera looking along +z from its object's position. Screen points are
/// pixels from the lower-left of the screen; z passes through unchanged.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    [[nodiscard]] float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    [[nodiscard]] Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The map of `WorldToScreenPoint` in the plane, for drawing a frame's sprites through it.
    [[nodiscard]] Affine2 WorldToScreen() const;
    /// Screen pixels per world unit at the current screen size.
    [[nodiscard]] float PixelsPerUnit() const;

    /// The first enabled camera, or nullptr.
    [[nodiscard]] static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_ = {0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
