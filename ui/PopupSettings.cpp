/*
 * Connects the menu's buttons to GameManager and keeps the language list and the language variable
 * in step. A choice writes the variable, and the variable's change event sets the list, so a
 * change made elsewhere shows as well. Listeners are added on enable and removed on disable, and
 * the two lists must match, or a reopened popup would answer one press twice.
 */
#include "ui/PopupSettings.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "framework/Variables.h"
#include "gameplay/GameManager.h"
#include "settings/LocalizedDropdown.h"
#include "settings/LocalizedString.h"

namespace orchard {

void PopupSettings::OnDropdownSelectedChange(int lang) {
    // The list offers exactly the languages, but a value from anywhere else must not become one.
    if (lang < 0 || lang >= static_cast<int>(Language::End)) return;
    // The list is not touched here; it follows through OnLanguageChanged.
    setup_.language->SetValue(static_cast<Language>(lang));
}

void PopupSettings::OnEnable() {
    Popup::OnEnable();
    // Made again on every opening, so each name is drawn in the face its language has now.
    setup_.languageNames->SetOptions();
    // Follows SetOptions so that the selection is made on the rebuilt list. It is needed at each
    // opening because language changes are not heard while the popup is disabled.
    ShowLanguage();
    setup_.closeButton->OnClick().AddListener<&PopupSettings::Close>(this);
    // Play and close share one handler: going back to the game is nothing more than closing the
    // popup.
    setup_.playButton->OnClick().AddListener<&PopupSettings::Close>(this);
    setup_.retryButton->OnClick().AddListener<&PopupSettings::Retry>(this);
    setup_.saveAndQuitButton->OnClick().AddListener<&PopupSettings::SaveAndQuit>(this);
    setup_.shareButton->OnClick().AddListener<&PopupSettings::ShareLink>(this);
    setup_.language->OnBoxedValueChanged().AddListener<&PopupSettings::OnLanguageChanged>(this);
}

void PopupSettings::OnDisable() {
    setup_.closeButton->OnClick().RemoveListener<&PopupSettings::Close>(this);
    setup_.playButton->OnClick().RemoveListener<&PopupSettings::Close>(this);
    setup_.retryButton->OnClick().RemoveListener<&PopupSettings::Retry>(this);
    setup_.saveAndQuitButton->OnClick().RemoveListener<&PopupSettings::SaveAndQuit>(this);
    setup_.shareButton->OnClick().RemoveListener<&PopupSettings::ShareLink>(this);
    setup_.language->OnBoxedValueChanged().RemoveListener<&PopupSettings::OnLanguageChanged>(this);
    Popup::OnDisable();
}

// The language's number serves directly as the option index, so the options must stay in the order
// of the Language enum.
void PopupSettings::ShowLanguage() { setup_.dropdown->SetValue(static_cast<int>(setup_.language->Value())); }

void PopupSettings::OnLanguageChanged() { ShowLanguage(); }

void PopupSettings::Retry() {
    if (GameManager* game = GameManager::Instance()) game->ResetGame();
    Close();
}

void PopupSettings::SaveAndQuit() {
    // Unlike Retry, this does not call Close itself.
    if (GameManager* game = GameManager::Instance()) game->SaveAndQuit();
    PlayClick();
}

void PopupSettings::ShareLink() {
    // Both texts are parsed at each press rather than kept from the opening, so they are as
    // current as the table.
    const std::string subject = LocalizedString::Parse(setup_.table, setup_.shareSubjectID);
    const std::string url = LocalizedString::Parse(setup_.table, setup_.shareUrlID);
    if (GameManager* game = GameManager::Instance()) game->Share(subject, url);
    PlayClick();
}

}  // namespace orchard
