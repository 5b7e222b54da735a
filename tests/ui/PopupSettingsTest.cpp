/*
 * Drives the settings popup as a player does, by tapping its parts, and checks that each choice
 * reaches the game's variables, the key-value store and the screen. The fixture opens the popup in
 * its constructor, so a test body starts with the popup open and the game paused. Switches and
 * language are checked on screen and in the store, the other buttons by their effect on the game,
 * the share folder or the application. A last fixture saves screenshots in many languages.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "settings/AudioManager.h"
#include "online/ShareManager.h"
#include "settings/GoogleSheetTable.h"
#include "tests/common/KeptShares.h"
#include "tests/ui/InGamePopupFixture.h"
#include "ui/PopupManager.h"

namespace orchard::testing {
namespace {

/// The game scene with the settings popup opened from the HUD, as a player opens it.
class PopupSettingsTest : public InGamePopupFixture {
protected:
    // A test that has to act on the running game, or change a setting behind the popup's back,
    // therefore taps Play first and calls Open again.
    explicit PopupSettingsTest(engine::EngineOptions options = {}) : InGamePopupFixture(options) { Open(); }

    // ASSERT_TRUE can only be used in a function that returns void, so this check cannot stand in
    // the constructor itself.
    void Open() {
        TapOn(*engine::GetScenes().Find("SettingsButton"));
        ASSERT_TRUE(PopupManager::Instance()->IsOpenPopup(PopupKind::PopupSettings));
    }

    /// An element of the popup by its path under the frame, as "Music/SwitchOn".
    [[nodiscard]] static engine::Object& Part(std::string_view path) {
        // The qualified name is needed because this Part hides the inherited one, which takes the
        // popup's name as well.
        return InGamePopupFixture::Part("PopupSettings", "Frame/" + std::string(path));
    }

    [[nodiscard]] VariableBool& Setting(const char* name) const { return *data.variables.Get<VariableBool>(name); }
};

TEST_F(PopupSettingsTest, PausesWhileOpenAndPlayReturnsToTheGame) {
    EXPECT_GT(Game().PauseCount(), 0);
    TapOn(Part("Play"));
    EXPECT_FALSE(PopupManager::Instance()->IsOpenPopup(PopupKind::PopupSettings));
    EXPECT_EQ(Game().PauseCount(), 0);
}

TEST_F(PopupSettingsTest, SwitchesShowAndStoreTheirSettings) {
    TapOn(Part("Play"));
    // Changed while the popup is closed, so the next opening has to bring the switch in line with
    // the variable.
    Setting("BGM").SetValue(false);
    Open();
    EXPECT_TRUE(Part("Music/SwitchOff").ActiveSelf());
    EXPECT_FALSE(Part("Sound/SwitchOff").ActiveSelf());

    TapOn(Part("Music/SwitchOff"));
    EXPECT_TRUE(Setting("BGM").Value());
    EXPECT_FALSE(Part("Music/SwitchOff").ActiveSelf());
    // -1 is what the store gives back when the key is missing, so a setting that was never written
    // differs from a stored 0 or 1.
    EXPECT_EQ(engine::GetStore().GetInt("BGM", -1), 1);

    // Sound effects follow the switch at once, so turning them off makes no click.
    const int clicks = AudioManager::Instance()->PlayCount("button");
    // Each switch has an object for either state, and the one on screen shows the present state:
    // tapping SwitchOn turns the setting off.
    TapOn(Part("Sound/SwitchOn"));
    EXPECT_FALSE(Setting("Sound").Value());
    EXPECT_EQ(AudioManager::Instance()->PlayCount("button"), clicks);
    EXPECT_EQ(engine::GetStore().GetInt("Sound", -1), 0);
    TapOn(Part("Sound/SwitchOff"));
    // Turning the sound on does click, so the setting must already be on when the click is played.
    EXPECT_EQ(AudioManager::Instance()->PlayCount("button"), clicks + 1);
}

TEST_F(PopupSettingsTest, ChoosingALanguageRelaysEveryLabelAtOnce) {
    TapOn(Part("Language/Languages"));
    auto& dropdown = *Part("Language/Languages").GetComponent<engine::Dropdown>();
    ASSERT_TRUE(dropdown.IsShown());
    // The dropdown's value is the number of the Language entry, so its options must stay in the
    // order of that enum.
    dropdown.SetValue(static_cast<int>(Language::German));
    harness.StepFrames(1);

    EXPECT_EQ(data.variables.Get<VariableLanguage>("Language")->Value(), Language::German);
    EXPECT_EQ(Part("Music/Label").GetComponent<engine::Text>()->Value(), Row("settings_music"));
    EXPECT_EQ(Part("Ribbon/Title").GetComponent<engine::Text>()->Value(), Row("settings_title"));
    EXPECT_EQ(dropdown.CaptionText()->Value(), "Deutsch");
    EXPECT_EQ(engine::GetStore().GetInt("Language", -1), static_cast<int>(Language::German));
}

TEST_F(PopupSettingsTest, RetryStartsAnEmptyGame) {
    TapOn(Part("Play"));
    TapAt(0.0f);
    harness.StepSeconds(2.0);
    // A score set by hand makes the 0 after the retry a real change, whatever the dropped fruit
    // earned.
    data.variables.Get<VariableInt>("Score")->SetValue(42);
    Open();
    TapOn(Part("Actions/Retry"));
    EXPECT_FALSE(PopupManager::Instance()->IsOpenPopup(PopupKind::PopupSettings));
    EXPECT_EQ(data.variables.Get<VariableInt>("Score")->Value(), 0);
    EXPECT_TRUE(BoxFruits().empty());
    EXPECT_EQ(Game().PauseCount(), 0);
}

TEST_F(PopupSettingsTest, ShareHandsTheLinkToTheShareSheet) {
    TapOn(Part("Actions/Share"));
    const std::vector<KeptShare> shares = KeptShares(engine::GetApplication().DataFolder() / ShareManager::kSharesFolder);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].record["link"], Row("share_url"));
    EXPECT_EQ(shares[0].record["subject"], Row("share_subject"));
    // The share carries only a link and a subject; the text stays empty and there is no picture.
    EXPECT_EQ(shares[0].record["text"], "");
    EXPECT_TRUE(shares[0].record["picture"].is_null());
}

TEST_F(PopupSettingsTest, SaveAndQuitQuits) {
    TapOn(Part("Actions/SaveAndQuit"));
    EXPECT_TRUE(engine::GetApplication().QuitRequested());
}

/// Screenshots of the popup for a person to look at, in the languages whose scripts, joining,
/// direction or length test the layout most, and with the language list open.
class PopupSettingsLooks : public PopupSettingsTest {
protected:
    PopupSettingsLooks() : PopupSettingsTest(ScreenOptions(720, 1280)) {}
};

TEST_F(PopupSettingsLooks, WritesAScreenshotInEachLanguageForReview) {
    const Language languages[] = {Language::English, Language::Arabic,   Language::Hebrew,  Language::Hindi,
                                  Language::Japanese, Language::Korean,  Language::ChineseSimplified,
                                  Language::ChineseTraditional, Language::Russian, Language::Polish, Language::German};
    // One switch off, to show its off look and the strike over its icon.
    Setting("Vibration").SetValue(false);
    // The popup stays open through the whole loop, so every label has to follow the language in
    // place.
    for (const Language language : languages) {
        data.variables.Get<VariableLanguage>("Language")->SetValue(language);
        harness.StepFrames(1);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("settings_" + std::string(NameOf(language)) + ".png"));
    }
    // Opened only after the loop, so that the list covers none of the other screenshots; it is
    // shown in German, the last language set.
    TapOn(Part("Language/Languages"));
    harness.StepFrames(1);
    EXPECT_TRUE(engine::GetGraphics().SaveFrame("settings_list.png"));
}

}  // namespace
}  // namespace orchard::testing
