#include "gameplay/CatHitArea.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"

namespace orchard {

namespace {

/// The smallest rectangle holding `rect` (when there is one) and `point`.
engine::Rect Including(const std::optional<engine::Rect>& rect, engine::Vector2 point) {
    if (!rect) return {point.x, point.y, 0.0f, 0.0f};
    const engine::Vector2 low{std::min(point.x, rect->x), std::min(point.y, rect->y)};
    const engine::Vector2 high{std::max(point.x, rect->x + rect->width), std::max(point.y, rect->y + rect->height)};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

std::optional<engine::Rect> CatHitArea::CatBounds() {
    // The cat's parts are made with it and never change, so they are gathered once, hidden ones
    // too; whether each shows is asked every frame.
    if (pictures_.empty()) cat_.GetObject().GetComponentsInChildren(pictures_, true);
    std::optional<engine::Rect> bounds;
    for (const engine::SpriteRenderer* picture : pictures_) {
        const engine::Sprite* sprite = picture->GetSprite().get();
        if (!picture->IsActiveAndEnabled() || sprite == nullptr) continue;
        const engine::Vector2 size = sprite->WorldSize();
        const engine::Vector2 low{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y};
        const engine::Affine2& toWorld = picture->GetTransform().LocalToWorld();
        for (const engine::Vector2 corner : {low, engine::Vector2{low.x + size.x, low.y}, engine::Vector2{low.x, low.y + size.y}, low + size}) {
            bounds = Including(bounds, toWorld.Apply(corner));
        }
    }
    return bounds;
}

void CatHitArea::LateUpdate() {
    const GameManager* game = GameManager::Instance();
    const engine::Camera* camera = engine::Camera::Main();
    std::optional<engine::Rect> bounds = game && camera && !game->DuringLastChance() ? CatBounds() : std::nullopt;
    if (bounds && game->CurrentFruit()) {
        // The held fruit hangs at the cat's feet: the area stops at its top.
        const engine::Transform& held = game->CurrentFruit()->GetTransform();
        const float heldTop = held.Position().y + held.LossyScale().x;
        const float top = bounds->y + bounds->height;
        bounds->y = std::max(bounds->y, heldTop);
        bounds->height = std::max(0.0f, top - bounds->y);
    }
    area_.SetRaycastTarget(bounds && bounds->height > 0.0f);
    if (!area_.RaycastTarget()) return;

    // From the world through the screen to the canvas, where the area is pinned at its lower left.
    const engine::Affine2 screenToCanvas = canvas_.ToScreen().Inverse();
    const engine::Rect canvasRect = canvas_.CanvasRect();
    const auto toCanvas = [&](engine::Vector2 world) {
        const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return screenToCanvas.Apply({screen.x, screen.y}) - engine::Vector2{canvasRect.x, canvasRect.y};
    };
    const engine::Vector2 low = toCanvas({bounds->x, bounds->y});
    const engine::Vector2 high = toCanvas({bounds->x + bounds->width, bounds->y + bounds->height});
    auto* layout = area_.GetComponent<engine::RectTransform>();
    layout->SetAnchoredPosition(low);
    layout->SetSizeDelta(high - low);
}

}  // namespace orchard
