/*
 * Works out, for one quad, which output pixels its picture covers and how each of them maps back
 * to the texture. ShapeOf sends quads without turn or shear to UprightShape, which rounds edges,
 * and the others to TurnedShape, which rounds the matrix and the centre. Both fill in the same
 * PictureShape, including the rounded steps that tell one picture from another and the storage
 * bounds. Nothing is kept between calls, so the result depends on the quad alone.
 */
#include "engine/render/software/PictureShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A turn or shear this small moves no corner of the largest texture by a hundredth of a pixel.
constexpr float kUprightTolerance = 1e-6f;
// How far a corner may move before the picture is made again, in output pixels.
constexpr float kVisibleStep = 0.5f;

// Halves go away from zero: 7.5 becomes 8 and -0.5 becomes -1.
[[nodiscard]] int Round(float value) { return static_cast<int>(std::lround(value)); }

// Each hypot is the distance travelled in the texture for one picture pixel, rightwards and
// downwards. A picture drawn at half width and full height gives 2 and 1, so 2.
[[nodiscard]] float TexelsPerPixel(const Affine2& texelFromPicture) {
    return std::max(std::hypot(texelFromPicture.a, texelFromPicture.b), std::hypot(texelFromPicture.c, texelFromPicture.d));
}

PictureShape UprightShape(const Quad& quad) {
    const Affine2& m = quad.toDevice;
    const Rect& s = quad.source;
    const Vector2 first = m.Apply({s.x, s.y});
    const Vector2 last = m.Apply({s.x + s.width, s.y + s.height});
    const int left = Round(std::min(first.x, last.x));
    const int right = Round(std::max(first.x, last.x));
    const int top = Round(std::min(first.y, last.y));
    const int bottom = Round(std::max(first.y, last.y));
    PictureShape shape;
    shape.place = {left, top, right - left, bottom - top};
    // Has to come before the divisions by width and height below.
    if (shape.place.Empty()) return shape;
    const float texelsPerPixelX = s.width / static_cast<float>(shape.place.width);
    const float texelsPerPixelY = s.height / static_cast<float>(shape.place.height);
    // A negative scale mirrors: the picture's first column reads the region's last.
    const bool mirrorX = m.a < 0.0f;
    const bool mirrorY = m.d < 0.0f;
    // Mirrored, x starts at the region's far edge and runs back. A region at 10, 8 wide, shown in
    // 4 pixels steps by -2 from 18: the first pixel centre 0.5 reads 17 and the last, 3.5, reads
    // 11.
    shape.texelFromPicture = {mirrorX ? -texelsPerPixelX : texelsPerPixelX, 0.0f, 0.0f, mirrorY ? -texelsPerPixelY : texelsPerPixelY,
                              mirrorX ? s.x + s.width : s.x, mirrorY ? s.y + s.height : s.y};
    shape.texelsPerPixel = TexelsPerPixel(shape.texelFromPicture);
    shape.mostPixelsAtAnyTurn = shape.place.width * shape.place.height;
    shape.mostRowsAtAnyTurn = shape.place.height;
    // Only the mirroring is recorded here, as the scale already shows in the size of place.
    shape.steps[0] = mirrorX ? -1 : 1;
    shape.steps[3] = mirrorY ? -1 : 1;
    return shape;
}

PictureShape TurnedShape(const Quad& quad) {
    const Affine2& m = quad.toDevice;
    const Rect& s = quad.source;
    const float halfWidth = s.width * 0.5f;
    const float halfHeight = s.height * 0.5f;
    const Vector2 centreTexel{s.x + halfWidth, s.y + halfHeight};
    const Vector2 centre = m.Apply(centreTexel);
    // Each entry of the linear part, in steps that move the farthest corner half a pixel.
    const float step = kVisibleStep / std::max(halfWidth + halfHeight, 1e-3f);
    PictureShape shape;
    const float entries[4] = {m.a, m.b, m.c, m.d};
    float rounded[4];
    for (int i = 0; i < 4; ++i) {
        shape.steps[i] = static_cast<std::int32_t>(std::lround(entries[i] / step));
        rounded[i] = static_cast<float>(shape.steps[i]) * step;
    }
    const Affine2 linear{rounded[0], rounded[1], rounded[2], rounded[3], 0.0f, 0.0f};
    // A flattened matrix has no inverse to read the texture through, so place is left at its
    // default.
    if (linear.Determinant() == 0.0f) return shape;
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    bool first = true;
    for (const Vector2 corner : {Vector2{-halfWidth, -halfHeight}, Vector2{halfWidth, -halfHeight}, Vector2{-halfWidth, halfHeight}, Vector2{halfWidth, halfHeight}}) {
        const Vector2 p = linear.ApplyToDirection(corner);
        minX = first ? p.x : std::min(minX, p.x);
        maxX = first ? p.x : std::max(maxX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    // Measured from the centre, before its position is added, so a picture that only moves keeps
    // its size and texel mapping. With x from -12.3 to 12.3 the offset is -13 and the width 13 +
    // 13 = 26; a centre at 100.4 puts the left edge at 87.
    const int offsetX = static_cast<int>(std::floor(minX));
    const int offsetY = static_cast<int>(std::floor(minY));
    shape.place = {Round(centre.x) + offsetX, Round(centre.y) + offsetY, static_cast<int>(std::ceil(maxX)) - offsetX,
                   static_cast<int>(std::ceil(maxY)) - offsetY};
    // Turned any way, the picture stays inside the circle through its corners.
    const float reach = std::max(std::hypot(linear.a * halfWidth + linear.c * halfHeight, linear.b * halfWidth + linear.d * halfHeight),
                                 std::hypot(linear.a * halfWidth - linear.c * halfHeight, linear.b * halfWidth - linear.d * halfHeight));
    // Rounding outwards adds less than a pixel on each side, hence the 2. A reach of 12.3 gives 25
    // + 2 = 27.
    const int side = static_cast<int>(std::ceil(2.0f * reach)) + 2;
    shape.mostRowsAtAnyTurn = std::max(side, shape.place.height);
    shape.mostPixelsAtAnyTurn = std::max(side * side, shape.place.width * shape.place.height);
    const Affine2 inverse = linear.Inverse();
    // The picture's origin lies at this offset from the centre, so its place in the texture is the
    // centre texel plus the offset taken back through the inverse.
    const Vector2 corner = inverse.ApplyToDirection({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    shape.texelFromPicture = {inverse.a, inverse.b, inverse.c, inverse.d, centreTexel.x + corner.x, centreTexel.y + corner.y};
    shape.texelsPerPixel = TexelsPerPixel(shape.texelFromPicture);
    return shape;
}

}  // namespace

// A mirrored picture fails on a or d being -1. The region must also start on whole texels, or each
// pixel would read between two of them.
bool PictureShape::IsOneToOne(const Rect& source) const {
    const Affine2& t = texelFromPicture;
    return t.a == 1.0f && t.d == 1.0f && t.b == 0.0f && t.c == 0.0f && static_cast<float>(place.width) == source.width &&
           static_cast<float>(place.height) == source.height && std::floor(source.x) == source.x && std::floor(source.y) == source.y;
}

PictureShape ShapeOf(const Quad& quad) {
    const Affine2& m = quad.toDevice;
    // Makes the tolerance relative, so a tiny picture with a real turn is not taken for upright.
    // An all-zero matrix passes as upright and comes out with an empty place.
    const float scale = std::abs(m.a) + std::abs(m.d) + std::abs(m.b) + std::abs(m.c);
    const bool upright = std::abs(m.b) <= kUprightTolerance * scale && std::abs(m.c) <= kUprightTolerance * scale;
    return upright ? UprightShape(quad) : TurnedShape(quad);
}

}  // namespace engine
