#pragma once

#include <string>

#include "ui/Popup.h"

namespace engine {
class Button;
class Dropdown;
}  // namespace engine

namespace orchard {

class GoogleSheetTable;
class LocalizedDropdown;
class VariableLanguage;

/// The pause menu of the game: the music, sound and vibration switches (each a `SettingSwitch`
/// among its children), the language list, sharing a link to the game, and the ways out: back to
/// play, a new game, and saving and quitting. It holds no settings: it writes the variables the
/// settings store saves and everything else follows.
class PopupSettings : public Popup {
public:
    struct Setup {
        VariableLanguage* language = nullptr;
        engine::Dropdown* dropdown = nullptr;
        LocalizedDropdown* languageNames = nullptr;
        engine::Button* closeButton = nullptr;
        engine::Button* playButton = nullptr;
        engine::Button* retryButton = nullptr;
        engine::Button* saveAndQuitButton = nullptr;
        engine::Button* shareButton = nullptr;
        const GoogleSheetTable* table = nullptr;
        /// Templates of what the share button shares.
        std::string shareSubjectID;
        std::string shareUrlID;
    };

    explicit PopupSettings(Setup setup) : setup_(std::move(setup)) {}

    /// The language list's choice: option i is language i.
    void OnDropdownSelectedChange(int lang);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLanguage();
    void OnLanguageChanged();
    void Retry();
    void SaveAndQuit();
    void ShareLink();

    Setup setup_;
};

}  // namespace orchard
