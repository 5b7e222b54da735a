#include "engine/ui/DropdownItem.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void DropdownItem::SetParts(Toggle* toggle, Text* label, Image* image) {
    toggle_ = toggle;
    label_ = label;
    image_ = image;
}

void DropdownItem::Show(Dropdown& dropdown, int index, const DropdownOption& option, bool chosen) {
    dropdown_ = &dropdown;
    index_ = index;
    if (label_) {
        label_->SetValue(option.text);
        // Rows are made fresh from the prefab each time the list opens, so a row without a face
        // of its own keeps the prefab's.
        if (option.font) label_->SetFont(option.font);
    }
    if (image_) {
        image_->SetSprite(option.image);
        image_->SetEnabled(option.image != nullptr);
    }
    if (toggle_) {
        toggle_->SetIsOnWithoutNotify(chosen);
        toggle_->OnValueChanged().AddListener<&DropdownItem::Toggled>(this);
    }
}

// Any click picks: the chosen row's toggle turns off when clicked, and picking it again is fine.
void DropdownItem::Toggled(bool) {
    if (dropdown_) dropdown_->Pick(index_);
}

}  // namespace engine
