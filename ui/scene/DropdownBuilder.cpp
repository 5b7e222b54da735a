/*
 * Builds a drop-down: a closed field showing the chosen option, and a list template hanging under
 * it. AddDropdown lays out the field, gives its caption and picture to the engine's Dropdown, then
 * registers the list together with a callback that makes one row. That callback runs AddRow, which
 * assembles a Toggle, a text and an optional picture and ties them together in a DropdownItem.
 */
#include "ui/scene/DropdownBuilder.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/scene/PopupShell.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

constexpr engine::Vector4 kListBorder{40.0f, 40.0f, 40.0f, 40.0f};
// The field's right edge is the cap that holds the arrow.
constexpr engine::Vector4 kFieldBorder{40.0f, 40.0f, 92.0f, 40.0f};
constexpr engine::Vector4 kChosenBorder{32.0f, 32.0f, 32.0f, 32.0f};
// Where the field's words keep from its ends: clear of the rim, and of the arrow's cap.
constexpr float kCaptionStart = 14.0f;
// The arrow covers 24 to 72 from the right end, inside the 92 wide cap, so words stopping at 106
// stay clear of both.
constexpr float kCaptionEnd = 106.0f;
constexpr float kFieldPicture = 96.0f;
constexpr float kRowInset = 12.0f;
constexpr float kRowTextSize = 44.0f;

const engine::Vector2 kLeft{0.0f, 0.5f};
const engine::Vector2 kRight{1.0f, 0.5f};

/// Words across an element between `start` and `end` from its ends.
Placement Between(float start, float end, float inset) {
    // The element stretches with its parent, so the size is what it gives up and the offset
    // recentres it. With start 14, end 106 and inset 12 in a field 600 wide, it is 120 narrower
    // and shifted by -46, covering 14 to 494.
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(start - end) * 0.5f, 0.0f}, {-(start + end), -2.0f * inset}};
}

/// A picture at an element's leading end; nullptr without pictures.
engine::Image* AddLeadingPicture(engine::Transform& parent, bool pictures, float start, float side) {
    if (!pictures) return nullptr;
    engine::Image& picture = AddImage("Picture", parent, Placement::At(kLeft, {start, 0.0f}, {side, side}), nullptr);
    picture.SetRaycastTarget(false);
    return &picture;
}

engine::Object* AddRow(engine::Transform& content, const DropdownLook& look) {
    engine::RectTransform& row = AddElement("Item", content, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0.0f, look.rowHeight}});
    engine::Image& hit = row.GetObject().AddComponent<engine::Image>();
    // Fully transparent: the image is there to give the whole row a surface for touches, not to be
    // seen.
    hit.SetColor({1, 1, 1, 0});
    engine::Image& mark = AddImage("Chosen", row.GetTransform(), Placement::Fill(4.0f), UiSprite("ui/settings/dropdown_row_selected.png", kChosenBorder));
    mark.SetRaycastTarget(false);
    auto& toggle = row.GetObject().AddComponent<engine::Toggle>();
    toggle.SetCheckmark(&mark);
    const float pictureSide = look.rowHeight - 2.0f * kRowInset;
    engine::Image* picture = AddLeadingPicture(row.GetTransform(), look.pictures, 2.0f * kRowInset, pictureSide);
    // A row 84 high gives a picture of 84 - 24 = 60, covering 24 to 84, so the words start at 36 +
    // 60 = 96, one inset after it. Without pictures they start at 12.
    const float start = look.pictures ? 3.0f * kRowInset + pictureSide : kRowInset;
    engine::Text& name = AddText("Name", row.GetTransform(), Between(start, kRowInset, kRowInset), {}, kRowTextSize, kPopupInk);
    name.SetBestFit(true, 24.0f);
    // The picture is null when the look has none, and is passed on as such.
    row.GetObject().AddComponent<engine::DropdownItem>().SetParts(&toggle, &name, picture);
    return &row.GetObject();
}

}  // namespace

engine::Dropdown& AddDropdown(const char* name, engine::Transform& parent, const Placement& placement, const DropdownLook& look) {
    engine::Image& field = AddImage(name, parent, placement, UiSprite("ui/settings/dropdown_field.png", kFieldBorder));
    auto& dropdown = field.GetObject().AddComponent<engine::Dropdown>();
    engine::Image* picture = AddLeadingPicture(field.GetTransform(), look.pictures, 2.0f * kCaptionStart, kFieldPicture);
    // With pictures the words start at 42 + 96 = 138, 14 past the picture, which covers 28 to 124.
    const float start = look.pictures ? 3.0f * kCaptionStart + kFieldPicture : kCaptionStart;
    engine::Text& caption = AddText("Caption", field.GetTransform(), Between(start, kCaptionEnd, 12.0f), {}, look.captionSize, kPopupInk);
    caption.SetBestFit(true, 24.0f);
    AddImage("Arrow", field.GetTransform(), Placement::At(kRight, {-24.0f, 0.0f}, {48.0f, 48.0f}), UiSprite("ui/popup/dropdown_arrow.png"))
        .SetRaycastTarget(false);
    dropdown.SetCaption(&caption, picture);

    // The list's top edge hangs 8 below the field's bottom edge. The extra 40 in its height pays
    // for the viewport's margin of 20 above and below: 84 * 7 + 40 = 628 leaves 588, exactly seven
    // rows. Change the two together.
    engine::Image& list = AddImage("List", field.GetTransform(),
                                   {{0, 0}, {1, 0}, {0.5f, 1}, {0.0f, -8.0f}, {0.0f, look.rowHeight * static_cast<float>(look.rowsShown) + 40.0f}},
                                   UiSprite("ui/settings/dropdown_list.png", kListBorder));
    AddScrollList("Viewport", list.GetTransform(), Placement::Fill(20.0f), &list.GetObject());
    // The look is captured by value because the callback may run after this function has returned,
    // when the caller's look can be gone.
    dropdown.SetTemplate(list.GetComponent<engine::RectTransform>(), {look.itemName, [look](engine::Transform* rows) { return AddRow(*rows, look); }});
    return dropdown;
}

}  // namespace orchard
