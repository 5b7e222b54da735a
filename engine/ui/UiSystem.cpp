#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <typename Visit>
void VisitImages(const Transform& node, Visit& visit) {
    const Object& object = node.GetObject();
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (const auto* image = dynamic_cast<const Image*>(component.get()); image && image->IsActiveAndEnabled()) visit(*image);
    }
    for (const Transform* child : node.Children()) VisitImages(*child, visit);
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
void UiSystem::ForEachImage(Visit visit) const {
    for (const Canvas* canvas : canvases_) VisitImages(canvas->GetTransform(), visit);
}

const Image* UiSystem::HitTest(Vector2 screenPoint) const {
    // Drawn later means on top: the last hit wins.
    const Image* hit = nullptr;
    ForEachImage([&](const Image& image) {
        const auto* layout = image.GetComponent<RectTransform>();
        if (image.RaycastTarget() && layout && layout->ContainsScreenPoint(screenPoint)) hit = &image;
    });
    return hit;
}

void UiSystem::ProcessInput(const Input& input) {
    SortCanvases();
    if (input.TouchCount() == 0) {
        hovered_ = nullptr;
        return;
    }
    const Touch& touch = input.GetTouch(0);
    hovered_ = HitTest(touch.position);
    Button* under = hovered_ ? hovered_->GetObject().GetComponentInParent<Button>() : nullptr;
    switch (touch.phase) {
        case TouchPhase::Began:
            if (pressed_) pressed_->SetPressed(false);
            pressed_ = under && under->Interactable() ? under : nullptr;
            selected_ = pressed_ ? &pressed_->GetObject() : nullptr;
            if (pressed_) pressed_->SetPressed(true);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (pressed_) pressed_->SetPressed(under == pressed_);
            break;
        case TouchPhase::Ended:
            if (pressed_) {
                Button* released = pressed_;
                pressed_ = nullptr;
                released->SetPressed(false);
                if (under == released) released->Click();
            }
            break;
        case TouchPhase::Canceled:
            if (pressed_) pressed_->SetPressed(false);
            pressed_ = nullptr;
            break;
    }
}

void UiSystem::Draw(Graphics& graphics) {
    SortCanvases();
    ForEachImage([&](const Image& image) { image.Draw(graphics); });
}

void UiSystem::Forget(const Object& object) {
    if (pressed_ && &pressed_->GetObject() == &object) pressed_ = nullptr;
    if (selected_ == &object) selected_ = nullptr;
    if (hovered_ && &hovered_->GetObject() == &object) hovered_ = nullptr;
}

}  // namespace engine
