/*
 * Writes a warning, an error and two account figures first, then walks the popup through the same
 * four views once per language, saving each as a PNG. `Shoot` checks only that the file was saved,
 * so what the pictures show is left to the eye. Each pass closes what it opened, so the second
 * language starts from the bare tools as the first did.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Dropdown.h"
#include "tests/ui/debug/DebugPopupFixture.h"

namespace orchard::testing {
namespace {

/// Screenshots of the debug popup and its two panels for a person to look at, in English and in
/// Arabic, whose script joins and runs the other way.
class DebugPopupLooks : public DebugPopupFixture {
protected:
    DebugPopupLooks() : DebugPopupFixture(ScreenOptions(720, 1280)) {}

    void Shoot(const std::string& name, Language language) {
        // Frames run between the last change and the picture, so the saved one was drawn after it.
        harness.StepFrames(3);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame(name + "_" + std::string(NameOf(language)) + ".png"));
    }
};

TEST_F(DebugPopupLooks, WritesTheToolsAndBothPanelsInEnglishAndArabicForReview) {
    engine::Log::Warning("The account record could not be read from the cloud; this device's record is kept and the next sign-in reads it again");
    engine::Log::Error("game.json: \"boxTopY\" is 1e+300, outside -50 to 50; it keeps 4");
    data.cloudData.MaxScore = 12840;
    data.cloudData.ClearCount = 9;
    for (const Language language : {Language::English, Language::Arabic}) {
        data.variables.Get<VariableLanguage>("Language")->SetValue(language);
        Tool("FruitKind").GetComponent<engine::Dropdown>()->SetValue(6);
        Shoot("debug", language);
        TapOn(Tool("FruitKind"));
        Shoot("debug_fruits", language);
        // Closes the list that the tap opened, so the later shots are taken without it.
        Tool("FruitKind").GetComponent<engine::Dropdown>()->Hide();
        TapOn(Tool("Log"));
        Shoot("debug_log", language);
        TapOn(Panel("LogPanel", "Frame/Close"));
        TapOn(Tool("CloudData"));
        Shoot("debug_account", language);
        TapOn(Panel("CloudDataPanel", "Frame/Close"));
    }
}

}  // namespace
}  // namespace orchard::testing
