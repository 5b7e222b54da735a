/*
 * Keeps a chosen index within the options, mirrors it in the caption and opens a list of rows in
 * the template. Show adds a blocker, builds the rows, fits the list to them, flips it upwards if
 * needed and then activates it; Hide destroys the rows and blocker and restores the designed
 * layout. A row reports its click through Pick, which sets the value and then hides. Changing the
 * options or the template, or disabling the drop-down, goes through Hide first, so rows never
 * outlive the options they show.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/core/Assert.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

/// Covers the whole screen under an open list: a touch that lands on it closes the list.
class ListBlocker : public Component, public PointerHandler {
public:
    explicit ListBlocker(Dropdown& dropdown) : dropdown_(dropdown) {}

    void OnPointerDown(const PointerEvent&) override { dropdown_.Hide(); }

protected:
    void OnDisable() override { GetUi().Forget(*this); }

private:
    Dropdown& dropdown_;
};

// Climbs all the way up instead of stopping at the first canvas, so a drop-down inside a nested
// canvas still gets the outermost one; nullptr when there is none.
Canvas* RootCanvas(const Object& object) {
    Canvas* root = nullptr;
    for (const Transform* node = &object.GetTransform(); node != nullptr; node = node->Parent()) {
        if (auto* canvas = node->GetObject().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

}  // namespace

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    Hide();
    options_ = std::move(options);
    // An index past the new end falls back to the last option: 4 becomes 2 when three options
    // remain. This raises no OnValueChanged.
    value_ = options_.empty() ? 0 : std::min(value_, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    std::vector<DropdownOption> options = options_;
    for (const std::string& text : texts) options.push_back({text, nullptr, nullptr});
    SetOptions(std::move(options));
}

void Dropdown::SetCaption(Text* text, Image* image) {
    captionText_ = text;
    // Remembered before RefreshShownValue may put an option's font on the text, so that options
    // without a font can return to it.
    captionFont_ = text != nullptr ? text->GetFont() : nullptr;
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* list, Prefab item) {
    // Has to run while template_ still points at the old list, because Hide deactivates that list
    // and restores its layout.
    Hide();
    template_ = list;
    itemPrefab_ = std::move(item);
    if (template_ == nullptr) return;
    designedLayout_ = LayoutOf(*template_);
    Object& object = template_->GetObject();
    if (object.GetComponent<Canvas>() == nullptr) object.AddComponent<Canvas>().SetSortingOrder(kListSortingOrder);
    object.SetActive(false);
}

void Dropdown::Show() {
    if (shown_ || !IsActiveAndEnabled() || template_ == nullptr) return;
    ScrollRect* scroll = template_->GetObject().GetComponentInChildren<ScrollRect>(true);
    if (!ORCHARD_CHECK(scroll && scroll->Content() && scroll->Viewport(),
                       "Give the drop-down's template a ScrollRect with a viewport and the content that holds the rows.")) {
        return;
    }
    if (!ORCHARD_CHECK(itemPrefab_.build != nullptr, "Give the drop-down an item prefab that makes an element with a DropdownItem.")) return;
    shown_ = true;
    ShowBlocker();
    const float itemHeight = BuildItems(*scroll->Content());
    FitList(*scroll, itemHeight);
    OpenUpwardsIfOffScreen();
    template_->GetObject().SetActive(true);
}

void Dropdown::Hide() {
    if (!shown_) return;
    // Cleared before the teardown, so a Hide reached again from within it returns at once.
    shown_ = false;
    SceneManager& scenes = GetScenes();
    for (Object* item : items_) scenes.Destroy(*item);
    items_.clear();
    if (blocker_) scenes.Destroy(*blocker_);
    blocker_ = nullptr;
    template_->GetObject().SetActive(false);
    // Undoes the shrinking and flipping, so the next Show measures from the designed layout again.
    Apply(*template_, designedLayout_);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (AcceptsClick()) Show();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Set(int value, bool notify) {
    const int kept = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    // Compares the clamped value: with three options, setting 7 chooses 2, and setting 7 again
    // raises nothing.
    if (kept == value_) return;
    value_ = kept;
    RefreshShownValue();
    if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::Pick(int index) {
    // Listeners run while the list is still open; if one replaces the options, that closes the
    // list and the Hide below does nothing. Picking the row already chosen raises no event but
    // still closes.
    SetValue(index);
    Hide();
}

void Dropdown::RefreshShownValue() {
    // Null only when there are no options, as value_ is then 0; the caption is blanked and its
    // picture switched off.
    const DropdownOption* chosen = value_ < static_cast<int>(options_.size()) ? &options_[static_cast<std::size_t>(value_)] : nullptr;
    if (captionText_) {
        captionText_->SetValue(chosen ? chosen->text : std::string());
        captionText_->SetFont(chosen && chosen->font ? chosen->font : captionFont_);
    }
    if (captionImage_) {
        captionImage_->SetSprite(chosen ? chosen->image : nullptr);
        captionImage_->SetEnabled(chosen != nullptr && chosen->image != nullptr);
    }
}

void Dropdown::ShowBlocker() {
    Canvas* root = RootCanvas(GetObject());
    if (root == nullptr) return;
    Object& blocker = GetScenes().CreateObject("Blocker", &root->GetTransform());
    auto& layout = blocker.AddComponent<RectTransform>();
    layout.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    layout.SetSizeDelta({0.0f, 0.0f});
    // Without a picture it catches touches and draws nothing.
    blocker.AddComponent<Image>();
    // One order below the list, so the rows stay above the blocker while it lies over the rest.
    blocker.AddComponent<Canvas>().SetSortingOrder(kListSortingOrder - 1);
    blocker.AddComponent<ListBlocker>(*this);
    blocker_ = &blocker;
}

float Dropdown::BuildItems(RectTransform& content) {
    float itemHeight = 0.0f;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        Object* object = Instantiate(itemPrefab_, &content.GetTransform());
        if (object == nullptr) break;
        // Recorded before the check, so Hide also destroys a row that fails it.
        items_.push_back(object);
        auto* item = object->GetComponent<DropdownItem>();
        auto* layout = object->GetComponent<RectTransform>();
        if (!ORCHARD_CHECK(item && layout, "The drop-down's item prefab must make an element with a DropdownItem.")) break;
        if (i == 0) itemHeight = layout->LocalRect().height;
        // The first row's height spaces them all: at 80 units, row 2 sits 160 below where the
        // prefab placed it.
        layout->SetAnchoredPosition(layout->AnchoredPosition() - Vector2{0.0f, itemHeight * static_cast<float>(i)});
        item->Show(*this, static_cast<int>(i), options_[i], static_cast<int>(i) == value_);
    }
    return itemHeight;
}

void Dropdown::FitList(ScrollRect& scroll, float itemHeight) {
    RectTransform& content = *scroll.Content();
    const float contentHeight = itemHeight * static_cast<float>(items_.size());
    // Changes the size by the difference, because the size delta need not equal the height:
    // content 100 high that needs 240 gets 140 added to its delta.
    content.SetSizeDelta({content.SizeDelta().x, content.SizeDelta().y + contentHeight - content.LocalRect().height});
    const float spare = scroll.Viewport()->LocalRect().height - contentHeight;
    // Takes the unused height off the whole list: a viewport of 400 with 240 of rows makes the
    // template 160 shorter.
    if (spare > 0.0f) template_->SetSizeDelta({designedLayout_.sizeDelta.x, designedLayout_.sizeDelta.y - spare});
    scroll.SetEnabled(spare < 0.0f);
    // Scrolled no further than it takes to show the chosen row.
    const float hidden = std::max(0.0f, -spare);
    const float viewHeight = contentHeight - hidden;
    // Ten rows of 80 in a viewport of 400 hide 400. For value 6 the row ends at 560, so the list
    // scrolls 160 from the top, a normalized position of 1 - 160/400 = 0.6, where 1 is the top.
    const float fromTop = std::clamp(itemHeight * static_cast<float>(value_ + 1) - viewHeight, 0.0f, hidden);
    scroll.SetNormalizedPosition({scroll.NormalizedPosition().x, hidden > 0.0f ? 1.0f - fromTop / hidden : 1.0f});
}

void Dropdown::OpenUpwardsIfOffScreen() {
    // Tested after FitList, since a list shrunk to its rows may fit where the designed one would
    // not.
    if (template_->ScreenBounds().y >= 0.0f) return;
    Layout flipped = LayoutOf(*template_);
    // Mirrors the list vertically about its parent and keeps the fitted size: anchors at 0, pivot
    // 1 and position -4 become 1, 0 and 4. The minimum comes from the old maximum, so the two stay
    // in order.
    flipped.anchorMin.y = 1.0f - designedLayout_.anchorMax.y;
    flipped.anchorMax.y = 1.0f - designedLayout_.anchorMin.y;
    flipped.pivot.y = 1.0f - flipped.pivot.y;
    flipped.position.y = -flipped.position.y;
    Apply(*template_, flipped);
}

Dropdown::Layout Dropdown::LayoutOf(const RectTransform& element) {
    return {element.AnchorMin(), element.AnchorMax(), element.Pivot(), element.SizeDelta(), element.AnchoredPosition()};
}

void Dropdown::Apply(RectTransform& element, const Layout& layout) {
    element.SetAnchors(layout.anchorMin, layout.anchorMax);
    element.SetPivot(layout.pivot);
    element.SetSizeDelta(layout.sizeDelta);
    element.SetAnchoredPosition(layout.position);
}

}  // namespace engine
