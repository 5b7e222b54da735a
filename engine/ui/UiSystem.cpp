#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <optional>

#include "engine/Services.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

/// A canvas inside another canvas's tree draws and catches touches in its own pass.
bool IsNestedCanvas(const Object& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsActiveAndEnabled();
}

template <typename Visit>
void VisitGraphics(const Transform& node, std::optional<Rect> clip, Visit& visit) {
    const Object& object = node.GetObject();
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    for (const auto& component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->IsActiveAndEnabled()) visit(*graphic, clip);
    }
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) {
        clip = mask->Clip(clip);
        if (clip && (clip->width <= 0.0f || clip->height <= 0.0f)) return;
    }
    for (const Transform* child : node.Children()) {
        if (!IsNestedCanvas(child->GetObject())) VisitGraphics(*child, clip, visit);
    }
}

bool Contains(const std::optional<Rect>& clip, Vector2 point) {
    return !clip || (point.x >= clip->x && point.x <= clip->x + clip->width && point.y >= clip->y && point.y <= clip->y + clip->height);
}

}  // namespace

void UiSystem::Register(Canvas& canvas) { canvases_.push_back(&canvas); }

void UiSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::SortCanvases() {
    // Equal orders keep the order of creation; std::sort, unlike a stable sort, needs no buffer.
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder() != b->SortingOrder() ? a->SortingOrder() < b->SortingOrder() : a->InstanceId() < b->InstanceId();
    });
}

template <typename Visit>
void UiSystem::ForEachGraphic(Visit visit) const {
    // A nested canvas starts unclipped: what it shows (an open drop-down list) stays above its
    // surroundings instead of being cut by the scroll view it opened from.
    for (const Canvas* canvas : canvases_) VisitGraphics(canvas->GetTransform(), std::nullopt, visit);
}

const Graphic* UiSystem::HitTest(Vector2 screenPoint) const {
    // Drawn later means on top: the last hit wins.
    const Graphic* hit = nullptr;
    ForEachGraphic([&](const Graphic& graphic, const std::optional<Rect>& clip) {
        const auto* layout = graphic.GetComponent<RectTransform>();
        if (graphic.RaycastTarget() && layout && Contains(clip, screenPoint) && layout->ContainsScreenPoint(screenPoint)) hit = &graphic;
    });
    return hit;
}

float UiSystem::DragThreshold() const {
    const Screen& screen = GetScreen();
    return kDragThresholdFraction * static_cast<float>(std::min(screen.Width(), screen.Height()));
}

void UiSystem::ProcessInput(const Input& input) {
    SortCanvases();
    const Touch* touch = input.TouchCount() > 0 ? &input.GetTouch(0) : nullptr;
    router_.Route(touch, touch ? HitTest(touch->position) : nullptr, DragThreshold());
}

void UiSystem::Draw(Graphics& graphics) {
    SortCanvases();
    std::optional<Rect> applied;
    ForEachGraphic([&](const Graphic& graphic, const std::optional<Rect>& clip) {
        if (clip != applied) graphics.SetClipRect(clip);
        applied = clip;
        graphic.Draw(graphics);
    });
    if (applied) graphics.SetClipRect(std::nullopt);
}

}  // namespace engine
