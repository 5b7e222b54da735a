#include <string>

#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "settings/LocalizedString.h"
#include "tests/ui/InGamePopupFixture.h"
#include "ui/PopupAlert.h"

namespace orchard::testing {
namespace {

/// Screenshots of the message popups for a person to look at, in English and in Arabic, whose
/// script joins and runs the other way.
class MessagePopupLooks : public InGamePopupFixture {
protected:
    MessagePopupLooks() : InGamePopupFixture(ScreenOptions(720, 1280)) {}

    void Shoot(PopupKind kind, const std::string& name, Language language) {
        if (kind != PopupKind::PopupAlert) Popups().OpenPopup(kind);
        harness.StepFrames(3);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("messages_" + name + "_" + std::string(NameOf(language)) + ".png"));
        Popups().ClosePopup(kind);
        harness.StepFrames(1);
    }

    /// The shop's question, as its buy button asks it.
    void AskToBuy() {
        auto& alert = Open<PopupAlert>(PopupKind::PopupAlert);
        std::string text = LocalizedString::Parse(alert.Table(), alert.ShopBuyText());
        text.replace(text.find("{0}"), 3, "500");
        alert.SetText(LocalizedString::Parse(alert.Table(), alert.ShopBuyTitle()), text);
        alert.SetNoButton(true);
    }

    /// The shop's message, OK and close.
    void TellTooFewCoins() {
        auto& alert = Open<PopupAlert>(PopupKind::PopupAlert);
        alert.SetText(LocalizedString::Parse(alert.Table(), alert.ShopBuyTitle()), LocalizedString::Parse(alert.Table(), alert.ShopNotEnoughCoinText()));
        alert.SetNoButton(false);
    }
};

TEST_F(MessagePopupLooks, WritesAScreenshotOfEachInEnglishAndArabicForReview) {
    for (const Language language : {Language::English, Language::Arabic}) {
        data.variables.Get<VariableLanguage>("Language")->SetValue(language);
        harness.StepFrames(1);
        AskToBuy();
        Shoot(PopupKind::PopupAlert, "alert_question", language);
        TellTooFewCoins();
        Shoot(PopupKind::PopupAlert, "alert_message", language);
        Shoot(PopupKind::PopupLoading, "loading", language);
        Shoot(PopupKind::PopupNetworkStatus, "network", language);
        Shoot(PopupKind::PopupReview, "review", language);
    }
}

}  // namespace
}  // namespace orchard::testing
