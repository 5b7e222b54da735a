#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "ui/PopupKind.h"

namespace orchard {

/// A modal panel, shown by activating its object and hidden by deactivating it. While it is
/// shown it holds one pause of the game; closing it makes the game ignore the next input checks,
/// so the touch that closed it does not drop a fruit. The loading popup is the one kind that
/// neither pauses nor plays the closing sound: it only covers a wait.
///
/// Popups extend the activation hooks: OnEnable calls Popup::OnEnable first, then subscribes and
/// starts tasks; OnDisable undoes that and calls Popup::OnDisable last.
class Popup : public engine::Component {
public:
    static constexpr int kInputCooldownChecks = 30;

    [[nodiscard]] PopupKind Kind() const { return kind_; }
    void SetKind(PopupKind kind) { kind_ = kind; }
    /// Raised each time the popup is shown.
    [[nodiscard]] engine::Event<>& OnOpen() { return onOpen_; }
    /// Raised each time the popup is hidden.
    [[nodiscard]] engine::Event<>& OnClose() { return onClose_; }

    /// Shows the popup; one already shown stays as it is.
    virtual void Open();
    /// Hides the popup. The input cooldown and the closing sound come even when it was hidden.
    virtual void Close();
    /// Whether the popup's own object is marked active, whatever its parents are.
    [[nodiscard]] bool IsOpen() const;

protected:
    /// The click of a popup's button that does not close it.
    static void PlayClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool HoldsPause() const { return kind_ != PopupKind::PopupLoading; }

    PopupKind kind_ = PopupKind::PopupSettings;
    engine::Event<> onOpen_;
    engine::Event<> onClose_;
};

}  // namespace orchard
