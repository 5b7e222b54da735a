/*
 * Creates the interface elements that the scene builders are made of. AddElement makes the object
 * and places it, AddImage and AddText put a graphic on it, and the labels, buttons and lists are
 * combinations of these. Objects are created through the scene manager, and callers get references
 * for further setup.
 */
#include "ui/scene/UiBuilder.h"

#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "settings/LocalizedString.h"

namespace orchard {

engine::Canvas& AddCanvas(const char* name, int sortingOrder) {
    auto& canvas = engine::GetScenes().CreateObject(name).AddComponent<engine::Canvas>();
    canvas.SetReferenceResolution(kReferenceResolution);
    // Expand never makes the canvas smaller than the reference; the spare room goes to one axis. A
    // 1536 by 2048 screen scales by 2048 / 1920 = 1.067, giving a canvas of 1440 by 1920.
    canvas.SetMatchMode(engine::Canvas::ScreenMatchMode::Expand);
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

engine::RectTransform& AddElement(const char* name, engine::Transform& parent, const Placement& placement) {
    auto& element = engine::GetScenes().CreateObject(name, &parent).AddComponent<engine::RectTransform>();
    element.SetAnchors(placement.anchorMin, placement.anchorMax);
    element.SetPivot(placement.pivot);
    element.SetAnchoredPosition(placement.position);
    // Added to the span between the anchors, so it is a plain size only when they coincide. On a
    // stretched axis it is a difference: -28 means 28 less than the parent.
    element.SetSizeDelta(placement.size);
    return element;
}

std::shared_ptr<const engine::Sprite> UiSprite(const char* relative, engine::Vector4 border) {
    // One pixel of art per unit keeps borders and sizes in the same numbers as the canvas.
    auto sprite = engine::LoadSpriteAsset(relative, 1.0f);
    if (sprite == nullptr) return sprite;
    // The loaded sprite is const and may be shared, so the border goes on a copy. Without a border
    // the loaded sprite itself is returned, and a failed load stays null.
    engine::Sprite sliced = *sprite;
    sliced.border = border;
    return sliced.HasBorder() ? std::make_shared<const engine::Sprite>(std::move(sliced)) : sprite;
}

engine::Image& AddImage(const char* name, engine::Transform& parent, const Placement& placement, std::shared_ptr<const engine::Sprite> sprite,
                        engine::Color color) {
    auto& image = AddElement(name, parent, placement).GetObject().AddComponent<engine::Image>();
    // Read before the sprite is moved into the image, after which the pointer is empty.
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

engine::Text& AddLabel(const char* name, engine::Transform& parent, const Placement& placement, const GoogleSheetTable* table,
                       std::string textTemplate, float fontSize, engine::Color color) {
    engine::Text& text = AddText(name, parent, placement, {}, fontSize, color);
    // Translations run longer or shorter than English; each shrinks to its place rather than
    // spilling out of it.
    text.SetBestFit(true, fontSize * 0.5f);
    text.GetObject().AddComponent<LocalizedString>(&text, table, std::move(textTemplate));
    return text;
}

engine::Button& AddLabelButton(const char* name, engine::Transform& parent, const Placement& placement, const char* plate,
                               const GoogleSheetTable* table, std::string textTemplate, engine::Color outline) {
    // The plates' art has rounded corners of about 60 pixels and a lip below the face.
    constexpr float kCorner = 60.0f;
    constexpr float kFaceRaise = 7.0f;
    constexpr float kInset = 48.0f;
    engine::Image& image = AddImage(name, parent, placement, UiSprite(plate, {kCorner, kCorner, kCorner, kCorner}));
    // Text and outline scale with the plate: a height of 120 gives a size of 54, an outline of
    // 3.24 and, through AddLabel, a smallest size of 27.
    const float fontSize = placement.size.y * 0.45f;
    AddLabel("Label", image.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0.0f, kFaceRaise}, {-kInset, -kInset}}, table,
             std::move(textTemplate), fontSize, engine::Color::White())
        .SetOutline(outline, fontSize * 0.06f);
    return image.GetObject().AddComponent<engine::Button>();
}

engine::ScrollRect& AddScrollList(const char* name, engine::Transform& parent, const Placement& placement, engine::Object* scroller) {
    engine::RectTransform& viewport = AddElement(name, parent, placement);
    viewport.GetObject().AddComponent<engine::RectMask>();
    // The content has no height yet; the caller has to give it one as it adds rows, or there is
    // nothing to scroll.
    engine::RectTransform& content = AddElement("Content", viewport.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {}, {}});
    auto& scroll = (scroller ? *scroller : viewport.GetObject()).AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    return scroll;
}

engine::Button& AddIconButton(const char* name, engine::Transform& parent, const Placement& placement, const char* base, const char* icon,
                              float iconSize) {
    engine::Image& plate = AddImage(name, parent, placement, UiSprite(base));
    // The icon lets touches through, so a press on it lands on the plate, which carries the
    // button.
    AddImage("Icon", plate.GetTransform(), Placement::At({0.5f, 0.5f}, {0.0f, 4.0f}, {iconSize, iconSize}), UiSprite(icon)).SetRaycastTarget(false);
    return plate.GetObject().AddComponent<engine::Button>();
}

}  // namespace orchard
