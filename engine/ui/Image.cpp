/*
 * Draws a sprite over its element's rectangle, either as one quad or as a grid of up to nine.
 * Slicing works out four edges per axis twice, in canvas units for the target and in texture
 * pixels for the source, and pairs the cells by index. Nothing is drawn without a sprite or a
 * RectTransform.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 Image::PreferredSize() const { return sprite_ ? Vector2{sprite_->region.width, sprite_->region.height} : Vector2{}; }

void Image::Draw(Graphics& graphics) const {
    const auto* layout = GetComponent<RectTransform>();
    if (!sprite_ || layout == nullptr) return;
    const Affine2 toScreen = layout->ToScreen();
    const Rect rect = layout->LocalRect();
    const Rect& region = sprite_->region;
    const Vector4 border = sprite_->border;
    if (type_ == Type::Simple || !sprite_->HasBorder()) {
        graphics.DrawQuad(*sprite_, region, toScreen, rect, DrawColor(), this);
        return;
    }
    // Three columns and three rows; the borders shrink together when the rectangle is too small.
    const float fit = std::min({1.0f, rect.width / std::max(1e-3f, (border.x + border.z) * borderScale_),
                                rect.height / std::max(1e-3f, (border.y + border.w) * borderScale_)});
    // One factor serves both axes, so corners keep their proportions. Borders of 20 left and right
    // at scale 1 in a width of 30 give a fit of 0.75: each is drawn 15 wide and the middle gets
    // nothing.
    const float left = border.x * borderScale_ * fit, right = border.z * borderScale_ * fit;
    const float bottom = border.y * borderScale_ * fit, top = border.w * borderScale_ * fit;
    const float xs[] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // Texture rows run from the top, so the bottom row of the picture is its last.
    const float us[] = {region.x, region.x + border.x, region.x + region.width - border.z, region.x + region.width};
    // These edges descend while ys ascends, hence the swapped subtraction for the source height
    // below.
    const float vs[] = {region.y + region.height, region.y + region.height - border.y, region.y + border.w, region.y};
    const Color tint = DrawColor();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect target{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const Rect source{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            // A side without a border yields a source cell of no size, which is skipped.
            if (source.width > 0.0f && source.height > 0.0f) graphics.DrawQuad(*sprite_, source, toScreen, target, tint, this, row * 3 + column);
        }
    }
}

}  // namespace engine
