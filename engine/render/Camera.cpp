/*
 * Converts between world units and screen pixels, with the camera's position at the centre of the
 * screen, and keeps the camera registered with the graphics while it is enabled. The conversions
 * share one scale from `PixelsPerUnit`.
 */
#include "engine/render/Camera.h"

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace engine {

float Camera::PixelsPerUnit() const {
    // A screen 1000 pixels high at size 5 gives 100 pixels per unit. The size divides here, so it
    // must not be zero.
    return static_cast<float>(GetScreen().Height()) / (2.0f * orthographicSize_);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Screen& display = GetScreen();
    const Vector3 eye = GetTransform().Position();
    const float scale = PixelsPerUnit();
    return {eye.x + (screen.x - display.Width() * 0.5f) / scale, eye.y + (screen.y - display.Height() * 0.5f) / scale, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Screen& display = GetScreen();
    const Vector3 eye = GetTransform().Position();
    const float scale = PixelsPerUnit();
    return {(world.x - eye.x) * scale + display.Width() * 0.5f, (world.y - eye.y) * scale + display.Height() * 0.5f, world.z};
}

Affine2 Camera::WorldToScreen() const {
    const Screen& display = GetScreen();
    const Vector3 eye = GetTransform().Position();
    const float scale = PixelsPerUnit();
    // `WorldToScreenPoint` multiplied out, with the eye moved into the offset; change both
    // together.
    return {scale, 0.0f, 0.0f, scale, display.Width() * 0.5f - eye.x * scale, display.Height() * 0.5f - eye.y * scale};
}

Camera* Camera::Main() { return GetGraphics().MainCamera(); }

void Camera::OnEnable() { GetGraphics().Register(*this); }

void Camera::OnDisable() { GetGraphics().Unregister(*this); }

}  // namespace engine
