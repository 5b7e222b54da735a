#pragma once

#include "engine/scene/Singleton.h"
#include "ui/PopupKind.h"

namespace orchard {

/// Opens, closes and answers for the popups by kind. The popups live in the game scene's popup
/// container; with no container in the scene nothing opens, and each attempt writes one line.
class PopupManager : public engine::Singleton<PopupManager> {
public:
    /// Opens the popup of `kind`.
    void Open(PopupKind kind);
    /// Closes every open popup except `keep`.
    void CloseAllExcept(PopupKind keep);
    [[nodiscard]] bool IsOpen(PopupKind kind) const;
    [[nodiscard]] bool IsAnyPopupOpen() const;
};

}  // namespace orchard
