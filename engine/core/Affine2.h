#pragma once

#include <cmath>

#include "engine/core/Vector.h"

namespace engine {

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    /// Translation, then rotation by `degrees` counter-clockwise, then scale, as a transform
    /// composes its local pose.
    static Affine2 FromPose(Vector2 position, float degrees, Vector2 scale) {
        const float radians = degrees * 3.14159265358979323846f / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
    }

    [[nodiscard]] Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] Vector2 ApplyToDirection(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    [[nodiscard]] Affine2 Then(const Affine2& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                a * inner.c + c * inner.d, b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    [[nodiscard]] float Determinant() const { return a * d - b * c; }

    /// Whether the map only turns, mirrors and scales evenly: its axes stay square to each other
    /// and equally long, so lengths under it change by one factor whatever turns before it.
    [[nodiscard]] bool IsSimilarity() const { return a * c + b * d == 0.0f && a * a + b * b == c * c + d * d; }

    /// The inverse map; a degenerate map (a zero scale) inverts to the identity.
    [[nodiscard]] Affine2 Inverse() const {
        const float det = Determinant();
        if (det == 0.0f) return {};
        const float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    /// Rotation of the x axis, in degrees counter-clockwise.
    [[nodiscard]] float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979323846f; }

    /// Scale along the (rotated) axes; a mirrored map gives a negative y scale.
    [[nodiscard]] Vector2 Scale() const {
        const float sx = std::sqrt(a * a + b * b);
        return {sx, sx == 0.0f ? std::sqrt(c * c + d * d) : Determinant() / sx};
    }

    friend constexpr bool operator==(const Affine2&, const Affine2&) = default;
};

}  // namespace engine
