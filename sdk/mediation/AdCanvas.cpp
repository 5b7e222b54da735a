/*
 * Builds the pieces of an ad's screen as scene objects: a canvas first, then pictures and texts
 * under it. Both kinds of piece get their object and placement from AddAdElement and add their own
 * component to it. The scene owns what is created, and callers receive references.
 */
#include "sdk/mediation/AdCanvas.h"

#include <memory>

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

engine::Canvas& AddAdCanvas(engine::Transform& parent, const char* name, int sortingOrder) {
    engine::Object& object = engine::GetScenes().CreateObject(name, &parent);
    // Switched off before the canvas is added, so a half-built ad is not drawn; the caller
    // activates it when ready.
    object.SetActive(false);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    canvas.SetMatchMode(engine::Canvas::ScreenMatchMode::Expand);
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

engine::RectTransform& AddAdElement(engine::Transform& parent, const char* name, const AdPlace& place) {
    auto& element = engine::GetScenes().CreateObject(name, &parent).AddComponent<engine::RectTransform>();
    if (place.fill) {
        element.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        // With the anchors at the parent's corners, a zero size delta means exactly the parent's
        // size.
        element.SetSizeDelta({});
    } else {
        element.SetAnchors(place.anchor, place.anchor);
        // Anchor {1, 0.5}, position {-40, 0} and size {200, 100} put the right edge 40 units
        // inside the parent's and the left edge 240 inside.
        element.SetPivot(place.anchor);
        element.SetSizeDelta(place.size);
    }
    element.SetAnchoredPosition(place.position);
    return element;
}

engine::Image& AddAdPicture(engine::Transform& parent, const char* name, const AdPlace& place, const char* picture, float border) {
    auto& image = AddAdElement(parent, name, place).GetObject().AddComponent<engine::Image>();
    std::shared_ptr<const engine::Sprite> sprite = engine::LoadSpriteAsset(picture, 1.0f);
    if (sprite && border > 0.0f) {
        // The loaded sprite is shared and const, so the border goes on a copy and other users of
        // the picture keep theirs.
        engine::Sprite sliced = *sprite;
        sliced.border = {border, border, border, border};
        sprite = std::make_shared<const engine::Sprite>(std::move(sliced));
        image.SetType(engine::Image::Type::Sliced);
    }
    image.SetSprite(std::move(sprite));
    return image;
}

engine::Text& AddAdText(engine::Transform& parent, const char* name, const AdPlace& place, float fontSize, engine::Color color) {
    auto& text = AddAdElement(parent, name, place).GetObject().AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetBestFit(true, fontSize * 0.5f);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

void FitToSafeArea(engine::RectTransform& element) {
    const engine::Screen& screen = engine::GetScreen();
    // Without a screen size the divisions below would be by zero; the element keeps its anchors.
    if (screen.Width() <= 0 || screen.Height() <= 0) return;
    const engine::Rect safe = screen.SafeArea();
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    // On a screen 2400 high, a safe area from y 100 with height 2200 gives anchors of about 0.042
    // and 0.958. Only anchors change, so the element needs a zero size delta and position to match
    // the area.
    element.SetAnchors({safe.x / width, safe.y / height}, {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}

}  // namespace sdk
