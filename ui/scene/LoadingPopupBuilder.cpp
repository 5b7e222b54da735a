#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/DesignerData.h"
#include "ui/PopupContainer.h"
#include "ui/PopupLoading.h"
#include "ui/scene/MessagePopupBuilders.h"
#include "ui/scene/PopupShell.h"

namespace orchard {

namespace {

constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.45f};
// Clockwise (the engine turns positive angles anticlockwise), three quarters of a turn a
// second: busy, without blurring the fruit of the ring.
constexpr float kRingDegreesPerSecond = -270.0f;
constexpr float kRingSide = 320.0f;
constexpr float kWordsSize = 60.0f;

}  // namespace

void BuildLoadingPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data) {
    engine::RectTransform& root = AddElement("PopupLoading", parent, Placement::Fill());
    // The dim takes every touch while an ad is fetched, the game's buttons' too.
    AddDim(root.GetTransform(), kDim);
    engine::Image& ring = AddImage("Ring", root.GetTransform(), Placement::At({0.5f, 0.5f}, {0.0f, 60.0f}, {kRingSide, kRingSide}),
                                   UiSprite("ui/messages/loading_ring.png"));
    ring.SetRaycastTarget(false);
    AddLabel("Words", root.GetTransform(), Placement::At({0.5f, 0.5f}, {0.0f, -170.0f}, {700.0f, 100.0f}), data.texts.Table("game"),
             "{loading}", kWordsSize, engine::Color::White())
        .SetOutline(kRibbonOutline, kWordsSize * 0.06f);

    auto& popup = root.GetObject().AddComponent<PopupLoading>(PopupLoading::Setup{&ring.GetTransform(), kRingDegreesPerSecond});
    container.SetPopup(PopupKind::PopupLoading, popup);
    root.GetObject().SetActive(false);
}

}  // namespace orchard
