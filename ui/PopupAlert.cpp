/*
 * Runs a message box whose buttons forward to three answer events. OnEnable connects the buttons,
 * a click raises the matching event and then closes the box, and OnDisable disconnects the buttons
 * and empties the events. Answer listeners therefore have to be added anew for each showing.
 */
#include "ui/PopupAlert.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "settings/FontManager.h"
#include "settings/LocalizedString.h"

namespace orchard {

namespace {

// Looks the font up at every call, so a language changed since the last message is picked up.
void ShowIn(engine::Text& text, const std::string& value) {
    if (FontManager* fonts = FontManager::Instance()) text.SetFont(fonts->FontFor(CurrentLanguage()));
    text.SetValue(value);
}

void PlaceAt(engine::Button& button, float x) {
    engine::RectTransform& place = *button.GetComponent<engine::RectTransform>();
    place.SetAnchoredPosition({x, place.AnchoredPosition().y});
}

}  // namespace

void PopupAlert::SetText(const std::string& title, const std::string& text) {
    ShowIn(*setup_.text1, title);
    ShowIn(*setup_.text2, text);
}

void PopupAlert::SetNoButton(bool on) {
    setup_.noButton->GetObject().SetActive(on);
    setup_.closeButton->GetObject().SetActive(!on);
    // The yes of a question sits where its reader's eye ends the row: on the right, or on the
    // left in a right-to-left language.
    const float side = IsRightToLeft(CurrentLanguage()) ? -setup_.buttonOffset : setup_.buttonOffset;
    // With an offset of 120, a question puts yes at 120 and no at -120, swapped for a
    // right-to-left language; a message puts OK at 0.
    PlaceAt(*setup_.okButton, on ? side : 0.0f);
    PlaceAt(*setup_.noButton, -side);
    setup_.okLabel->SetText(on ? setup_.yesTemplate : setup_.okTemplate);
}

void PopupAlert::OnEnable() {
    Popup::OnEnable();
    setup_.okButton->OnClick().AddListener<&PopupAlert::OkClick>(this);
    setup_.noButton->OnClick().AddListener<&PopupAlert::NoClick>(this);
    setup_.closeButton->OnClick().AddListener<&PopupAlert::CloseClick>(this);
}

void PopupAlert::OnDisable() {
    setup_.okButton->OnClick().RemoveListener<&PopupAlert::OkClick>(this);
    setup_.noButton->OnClick().RemoveListener<&PopupAlert::NoClick>(this);
    setup_.closeButton->OnClick().RemoveListener<&PopupAlert::CloseClick>(this);
    onYesButtonClick_.RemoveAllListeners();
    onNoButtonClick_.RemoveAllListeners();
    onCloseButtonClick_.RemoveAllListeners();
    Popup::OnDisable();
}

// The event is raised before Close, as in the other two handlers: closing leads to OnDisable,
// which removes the listeners, and the answer would reach nobody.
void PopupAlert::OkClick() {
    onYesButtonClick_.Invoke();
    Close();
}

void PopupAlert::NoClick() {
    onNoButtonClick_.Invoke();
    Close();
}

void PopupAlert::CloseClick() {
    onCloseButtonClick_.Invoke();
    Close();
}

}  // namespace orchard
