#pragma once

#include <string>

#include "ui/Popup.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace orchard {

class GoogleSheetTable;
class LocalizedString;

/// A message box: a title, a text, an OK button and either a no button or a close button. Its
/// caller sets the texts and the buttons after opening it and listens to the buttons' events for
/// this one showing: every listener is removed when it closes, so a caller never hears the answer
/// to someone else's question. The shop's messages are templates of its table.
class PopupAlert : public Popup {
public:
    struct Setup {
        engine::Button* okButton = nullptr;
        engine::Button* noButton = nullptr;
        engine::Button* closeButton = nullptr;
        /// The title and the message.
        engine::Text* text1 = nullptr;
        engine::Text* text2 = nullptr;
        /// The OK button's label: "OK" for a message, "Yes" for a question.
        LocalizedString* okLabel = nullptr;
        std::string okTemplate;
        std::string yesTemplate;
        /// How far the OK and no buttons' centres sit from the middle when both show; a lone OK
        /// sits in the middle.
        float buttonOffset = 0.0f;
        const GoogleSheetTable* table = nullptr;
        std::string shopBuyTitle;
        std::string shopBuyText;
        std::string shopNotEnoughCoinText;
        std::string shopInvalidProductText;
        std::string shopAlreadyOwnedText;
    };

    explicit PopupAlert(Setup setup) : setup_(std::move(setup)) {}

    /// Shows `title` and `text` as they are, in the current language's face; callers expand
    /// templates first (`LocalizedString::Parse` with `Table()`).
    void SetText(const std::string& title, const std::string& text);
    /// A question (`on`: OK and no) or a message (OK and close).
    void SetNoButton(bool on);

    [[nodiscard]] const GoogleSheetTable* Table() const { return setup_.table; }
    [[nodiscard]] const std::string& ShopBuyTitle() const { return setup_.shopBuyTitle; }
    [[nodiscard]] const std::string& ShopBuyText() const { return setup_.shopBuyText; }
    [[nodiscard]] const std::string& ShopNotEnoughCoinText() const { return setup_.shopNotEnoughCoinText; }
    [[nodiscard]] const std::string& ShopInvalidProductText() const { return setup_.shopInvalidProductText; }
    [[nodiscard]] const std::string& ShopAlreadyOwnedText() const { return setup_.shopAlreadyOwnedText; }

    [[nodiscard]] engine::Event<>& OnYesButtonClick() { return onYesButtonClick_; }
    [[nodiscard]] engine::Event<>& OnNoButtonClick() { return onNoButtonClick_; }
    [[nodiscard]] engine::Event<>& OnCloseButtonClick() { return onCloseButtonClick_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OkClick();
    void NoClick();
    void CloseClick();

    Setup setup_;
    engine::Event<> onYesButtonClick_;
    engine::Event<> onNoButtonClick_;
    engine::Event<> onCloseButtonClick_;
};

}  // namespace orchard
