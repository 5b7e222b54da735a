#pragma once

#include "engine/core/Component.h"

namespace engine {

class Dropdown;
class Image;
class Text;
class Toggle;
struct DropdownOption;

/// One row of an open drop-down list, made by the drop-down's item prefab: its toggle marks the
/// chosen option and picks its own when clicked, its label shows the option's text and its image
/// (optional) the option's picture.
class DropdownItem : public Component {
public:
    [[nodiscard]] Toggle* GetToggle() const { return toggle_; }
    [[nodiscard]] Text* Label() const { return label_; }
    [[nodiscard]] Image* GetImage() const { return image_; }
    /// The parts, on the item's element or below it; the label and image may be nullptr.
    void SetParts(Toggle* toggle, Text* label, Image* image);

private:
    friend class Dropdown;

    /// Shows option `index` of `dropdown`, marked when it is the chosen one.
    void Show(Dropdown& dropdown, int index, const DropdownOption& option, bool chosen);
    void Toggled(bool on);

    Toggle* toggle_ = nullptr;
    Text* label_ = nullptr;
    Image* image_ = nullptr;
    Dropdown* dropdown_ = nullptr;
    int index_ = 0;
};

}  // namespace engine
