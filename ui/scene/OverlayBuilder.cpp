#include "ui/scene/OverlayBuilder.h"

#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/LetterBox.h"
#include "ui/PopupContainer.h"
#include "ui/PopupKind.h"
#include "ui/scene/GameoverPopupBuilder.h"
#include "ui/scene/LastChancePopupBuilder.h"
#include "ui/scene/MessagePopupBuilders.h"
#include "ui/scene/RankingPopupBuilder.h"
#include "ui/scene/SettingsPopupBuilder.h"
#include "ui/scene/ShopPopupBuilder.h"
#include "ui/scene/UiBuilder.h"
#if ORCHARD_DEVELOPMENT
#include "ui/debug/DebugPopupBuilder.h"
#endif

namespace orchard {

namespace {

constexpr int kLetterBoxOrder = 50;
constexpr int kPopupOrder = 100;
constexpr float kBarHeight = 760.0f;
constexpr float kHintTop = 40.0f;
constexpr float kHintHeight = 120.0f;
constexpr float kHintInset = 60.0f;

/// A bar across the screen whose edge at `pivotY` stops at the marker.
engine::RectTransform& AddBar(const char* name, engine::Transform& parent, float pivotY, float restY, bool flipped) {
    // Mirroring turns the bar over about its pivot, so a flipped bar pivots on its other edge to
    // keep the same side of the pivot.
    const float pivot = flipped ? 1.0f - pivotY : pivotY;
    engine::Image& bar = AddImage(name, parent, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, pivot}, {0.0f, restY}, {0.0f, kBarHeight}},
                                  UiSprite("ui/letterbox/bar.png"));
    // The trim runs along the bar's inner edge, towards the box.
    if (flipped) bar.GetTransform().SetLocalScale({1.0f, -1.0f, 1.0f});
    return *bar.GetComponent<engine::RectTransform>();
}

}  // namespace

void BuildLetterBox(engine::Transform& topTarget, engine::Transform& bottomTarget, const GoogleSheetTable* table) {
    engine::Canvas& canvas = AddCanvas("LetterBox", kLetterBoxOrder);
    LetterBox::Setup setup;
    setup.topPanel = &AddBar("TopBar", canvas.GetTransform(), 0.0f, LetterBox::kTopRestY, true);
    setup.bottomPanel = &AddBar("BottomBar", canvas.GetTransform(), 1.0f, LetterBox::kBottomRestY, false);
    // Just under the box, by the thumb that is to pick the fruit.
    engine::Text& hint = AddLabel("Hint", setup.bottomPanel->GetTransform(),
                                  {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kHintTop}, {-2.0f * kHintInset, kHintHeight}}, table,
                                  "{lastchance_tap_fruit}", 64.0f, kHintColor);
    hint.SetOutline(kHintOutline, 4.0f);
    setup.hint = &hint.GetObject();
    hint.GetObject().SetActive(false);
    setup.topTarget = &topTarget;
    setup.bottomTarget = &bottomTarget;
    canvas.GetObject().AddComponent<LetterBox>(setup);
}

void BuildPopups(DesignerData& data) {
    engine::Canvas& canvas = AddCanvas("Popups", kPopupOrder);
    // Each popup takes the slot of its kind; drawing order among them is their order here.
    auto& container = canvas.GetObject().AddComponent<PopupContainer>(std::vector<Popup*>(static_cast<std::size_t>(PopupKind::End), nullptr));
    BuildSettingsPopup(canvas.GetTransform(), container, data);
#if ORCHARD_DEVELOPMENT
    // Below the popups its buttons open: the ranking, the last chance of a lost game.
    BuildDebugPopup(canvas.GetTransform(), container, data);
#endif
    BuildRankingPopup(canvas.GetTransform(), container, data);
    BuildShopPopup(canvas.GetTransform(), container, data);
    // The messages open over the game-over popup (the review prompt, a failed coin claim).
    BuildGameoverPopup(canvas.GetTransform(), container, data);
    BuildLastChancePopup(canvas.GetTransform(), container, data);
    BuildReviewPopup(canvas.GetTransform(), container, data);
    BuildNetworkStatusPopup(canvas.GetTransform(), container, data);
    BuildAlertPopup(canvas.GetTransform(), container, data);
    BuildLoadingPopup(canvas.GetTransform(), container, data);
}

}  // namespace orchard
