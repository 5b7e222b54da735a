#include "ui/PopupManager.h"

#include "engine/log/Log.h"

namespace orchard {

void PopupManager::Open(PopupKind kind) {
    engine::Log::Warning("No popup container in this scene: popup {0} stays closed", static_cast<int>(kind));
}

void PopupManager::CloseAllExcept(PopupKind) {}

bool PopupManager::IsOpen(PopupKind) const { return false; }

bool PopupManager::IsAnyPopupOpen() const { return false; }

}  // namespace orchard
