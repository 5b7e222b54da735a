#pragma once

namespace engine {
class Dropdown;
class Transform;
}  // namespace engine

namespace orchard {

struct Placement;

/// How a drop-down shows its options.
struct DropdownLook {
    /// The chosen option's words in the closed field.
    float captionSize = 46.0f;
    /// Whether the options' pictures lead their words, in the field and in the list.
    bool pictures = false;
    /// The open list's rows: their height, and how many show at a time before it scrolls.
    float rowHeight = 84.0f;
    int rowsShown = 7;
    /// The name of the recipe of the list's rows.
    const char* itemName = "Item";
};

/// A drop-down on the popups' cream: the field with the chosen option and the arrow at its end,
/// and the list of every option that opens under it, its rows the chosen one's highlight, then
/// the picture and the words.
engine::Dropdown& AddDropdown(const char* name, engine::Transform& parent, const Placement& placement, const DropdownLook& look);

}  // namespace orchard
