#pragma once

#include <string>

#include "engine/scene/Singleton.h"
#include "ui/PopupKind.h"

namespace orchard {

class Popup;
class PopupContainer;

/// Opens, closes and answers for the popups by kind, for the whole run. It binds to the popup
/// container of each scene that becomes active; in a scene without one, every operation does
/// nothing and every popup counts as closed.
class PopupManager : public engine::Singleton<PopupManager> {
public:
    /// The popup of `kind`, or nullptr.
    [[nodiscard]] Popup* GetPopup(PopupKind kind) const;
    /// Opens the popup of `kind` and returns it, so callers can set it up; nullptr when there is none.
    Popup* OpenPopup(PopupKind kind);
    void ClosePopup(PopupKind kind);
    /// Closes the popup of every kind, open or not, except the loading popup.
    void CloseAllPopup();
    [[nodiscard]] bool IsOpenPopup(PopupKind kind) const;
    /// Whether the popup of any kind is open, the loading popup included.
    [[nodiscard]] static bool IsOpenPopup();

    /// A container going away with its scene: nothing may reach its popups any more.
    void Forget(const PopupContainer& container);

protected:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;

private:
    void BindToActiveScene(const std::string& previous, const std::string& current);

    PopupContainer* container_ = nullptr;
};

}  // namespace orchard
