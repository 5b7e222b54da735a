/*
 * Keeps a scene's popups in a list where the index is the kind, and tells the popup manager when
 * the container is destroyed.
 */
#include "ui/PopupContainer.h"

#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace orchard {

PopupContainer::PopupContainer(std::vector<Popup*> popupList) : popupList_(std::move(popupList)) {
    for (std::size_t index = 0; index < popupList_.size(); ++index) {
        if (popupList_[index]) popupList_[index]->SetKind(static_cast<PopupKind>(index));
    }
}

void PopupContainer::SetPopup(PopupKind kind, Popup& popup) {
    const auto index = static_cast<std::size_t>(kind);
    // Growing the list fills skipped kinds with null, so readers of PopupList must expect empty
    // slots.
    if (index >= popupList_.size()) popupList_.resize(index + 1, nullptr);
    popupList_[index] = &popup;
    popup.SetKind(kind);
}

void PopupContainer::OnDestroy() {
    if (PopupManager* manager = PopupManager::Instance()) manager->Forget(*this);
}

}  // namespace orchard
