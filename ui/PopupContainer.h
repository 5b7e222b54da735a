#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "ui/PopupKind.h"

namespace orchard {

class Popup;

/// The popups of one scene, one per kind in kind order; each popup learns its kind from its
/// place here. Drawing order among them is their order among the container's children.
class PopupContainer : public engine::Component {
public:
    explicit PopupContainer(std::vector<Popup*> popupList);

    [[nodiscard]] const std::vector<Popup*>& PopupList() const { return popupList_; }
    /// Puts `popup` in the slot of `kind`, which becomes its kind.
    void SetPopup(PopupKind kind, Popup& popup);

protected:
    void OnDestroy() override;

private:
    std::vector<Popup*> popupList_;
};

}  // namespace orchard
