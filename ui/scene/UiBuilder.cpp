#include "ui/scene/UiBuilder.h"

#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace orchard {

engine::Canvas& AddCanvas(const char* name, int sortingOrder) {
    auto& canvas = engine::GetScenes().CreateObject(name).AddComponent<engine::Canvas>();
    canvas.SetReferenceResolution(kReferenceResolution);
    canvas.SetMatchMode(engine::Canvas::ScreenMatchMode::Expand);
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

engine::RectTransform& AddElement(const char* name, engine::Transform& parent, const Placement& placement) {
    auto& element = engine::GetScenes().CreateObject(name, &parent).AddComponent<engine::RectTransform>();
    element.SetAnchors(placement.anchorMin, placement.anchorMax);
    element.SetPivot(placement.pivot);
    element.SetAnchoredPosition(placement.position);
    element.SetSizeDelta(placement.size);
    return element;
}

std::shared_ptr<const engine::Sprite> UiSprite(const char* relative, engine::Vector4 border) {
    auto sprite = engine::LoadSpriteAsset(relative, 1.0f);
    if (sprite == nullptr) return sprite;
    engine::Sprite sliced = *sprite;
    sliced.border = border;
    return sliced.HasBorder() ? std::make_shared<const engine::Sprite>(std::move(sliced)) : sprite;
}

engine::Image& AddImage(const char* name, engine::Transform& parent, const Placement& placement, std::shared_ptr<const engine::Sprite> sprite,
                        engine::Color color) {
    auto& image = AddElement(name, parent, placement).GetObject().AddComponent<engine::Image>();
    const bool sliced = sprite && sprite->HasBorder();
    image.SetSprite(std::move(sprite));
    image.SetType(sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
    image.SetColor(color);
    return image;
}

engine::Text& AddText(const char* name, engine::Transform& parent, const Placement& placement, std::string value, float fontSize,
                      engine::Color color) {
    auto& text = AddElement(name, parent, placement).GetObject().AddComponent<engine::Text>();
    text.SetValue(std::move(value));
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

engine::Button& AddIconButton(const char* name, engine::Transform& parent, const Placement& placement, const char* base, const char* icon,
                              float iconSize) {
    engine::Image& plate = AddImage(name, parent, placement, UiSprite(base));
    AddImage("Icon", plate.GetTransform(), Placement::At({0.5f, 0.5f}, {0.0f, 4.0f}, {iconSize, iconSize}), UiSprite(icon)).SetRaycastTarget(false);
    return plate.GetObject().AddComponent<engine::Button>();
}

}  // namespace orchard
