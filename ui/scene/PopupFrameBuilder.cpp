/*
 * Builds a popup's shell in one call: the root, the dim over the game, the framed panel, and the
 * ribbon with its localized title. The root holds the dim and then the frame, and the ribbon hangs
 * on the frame, so it moves with it. The caller gets the root and the frame's transform to add its
 * own parts to.
 */
#include "ui/scene/PopupFrameBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kRibbonOutline{0.55f, 0.16f, 0.08f, 1.0f};
constexpr engine::Vector4 kFrameBorder{80.0f, 80.0f, 80.0f, 80.0f};
// Reaches past the canvas on every side, so the game is dimmed however the screen is shaped.
constexpr float kDimOverhang = 400.0f;

}  // namespace

PopupFrame AddPopupFrame(const char* name, engine::Transform& parent, engine::Vector2 size, const GoogleSheetTable* table, const char* title) {
    engine::RectTransform& root = AddElement(name, parent, Placement::Fill());
    // A negative inset grows the dim by 400 on each side, 800 more than the root in width and
    // height.
    AddImage("Dim", root.GetTransform(), Placement::Fill(-kDimOverhang), UiSprite("ui/common/white.png"), kDim);
    engine::Image& frame = AddImage("Frame", root.GetTransform(), Placement::At({0.5f, 0.5f}, {0.0f, -20.0f}, size),
                                    UiSprite("ui/popup/frame.png", kFrameBorder));
    engine::Image& ribbon = AddImage("Ribbon", frame.GetTransform(), Placement::At({0.5f, 1.0f}, {0.0f, 60.0f}, {680.0f, 180.0f}),
                                     UiSprite("ui/popup/title_ribbon.png"));
    ribbon.SetRaycastTarget(false);
    AddLabel("Title", ribbon.GetTransform(), {{0.2f, 0.3f}, {0.8f, 0.85f}, {0.5f, 0.5f}, {}, {}}, table, title, 68.0f, engine::Color::White())
        .SetOutline(kRibbonOutline, 4.0f);
    // The ribbon is already in the frame, so parts the caller adds come after it among the frame's
    // children.
    return {&root, &frame.GetTransform()};
}

}  // namespace orchard
