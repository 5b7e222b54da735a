/*
 * Triggers the celebration banners through the game manager and compares the word on screen with
 * the row of the "game" text table for the current language. Language changes go through the
 * shared "Language" variable, and the words are found by searching the live scene. Each test lets
 * a banner run out before it starts the next, because the checks expect a single word at a time.
 */
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/ui/Text.h"
#include "framework/Language.h"
#include "settings/GoogleSheetCollection.h"
#include "settings/GoogleSheetTable.h"
#include "tests/gameplay/InGameFixture.h"

using orchard::Language;

namespace {

/// The banners' words on screen now.
std::vector<const engine::Text*> ShownWords() {
    std::vector<const engine::Text*> words;
    for (engine::Object* object : engine::GetScenes().Objects()) {
        // A word inside a hidden banner may still be active itself, so the whole chain of parents
        // has to be active for it to count.
        if (object->Name() == "Word" && object->ActiveInHierarchy()) words.push_back(object->GetComponent<engine::Text>());
    }
    return words;
}

class CelebrationWord : public orchard::testing::InGameFixture {
protected:
    void Speak(Language language) { data.variables.Get<orchard::VariableLanguage>("Language")->SetValue(language); }

    // Expected words come from the loaded table, so rewording a text does not break these tests.
    // The row must exist, as the result of FindRow is dereferenced.
    [[nodiscard]] std::string Row(const char* id, Language language) const {
        return data.texts.Table("game")->FindRow(id)->Text(language);
    }

    /// The one word shown, or "" when there is not exactly one.
    static std::string Word() {
        const std::vector<const engine::Text*> words = ShownWords();
        return words.size() == 1 ? words[0]->Value() : std::string();
    }
};

TEST_F(CelebrationWord, EachBannerSaysItsWordInThePlayersLanguageAndFollowsAChange) {
    struct Case {
        void (orchard::GameManager::*show)();
        const char* row;
    };
    const Case cases[] = {{&orchard::GameManager::AnimateFanfare01, "celebration_great"},
                          {&orchard::GameManager::AnimateFanfare02, "celebration_amazing"},
                          {&orchard::GameManager::AnimateFanfare03, "celebration_fantastic"}};
    for (const Case& banner : cases) {
        SCOPED_TRACE(banner.row);
        Speak(Language::English);
        (Game().*banner.show)();
        harness.StepFrames(1);
        EXPECT_EQ(Word(), Row(banner.row, Language::English));
        // Kept only to compare identity with the face used after the language changes.
        const auto* englishFace = ShownWords().front()->GetFont().get();

        Speak(Language::Japanese);
        // No frame is stepped after Speak, so the word already on screen must change at once.
        EXPECT_EQ(Word(), Row(banner.row, Language::Japanese));
        EXPECT_NE(ShownWords().front()->GetFont().get(), englishFace) << "in the language's face";
        // Waiting here also clears the screen for the next case; a banner left over would make two
        // words and fail its check.
        harness.StepSeconds(2.5);
        EXPECT_TRUE(ShownWords().empty()) << "gone with its banner";
    }
}

TEST_F(CelebrationWord, TheLargestMergeShowsEveryBannerWithOneWord) {
    Speak(Language::English);
    // All three are started before a frame is stepped, and together they must give one shared word
    // instead of three.
    Game().AnimateFanfare01();
    Game().AnimateFanfare02();
    Game().AnimateFanfare03();
    harness.StepFrames(1);
    EXPECT_EQ(Word(), Row("celebration_legendary", Language::English));

    harness.StepSeconds(2.5);
    Game().AnimateFanfare03();
    harness.StepFrames(1);
    EXPECT_EQ(Word(), Row("celebration_fantastic", Language::English)) << "alone it says its own word again";
}

TEST_F(CelebrationWord, WritesPicturesOfTheBannerForReview) {
    for (const Language language : {Language::English, Language::Arabic, Language::Japanese}) {
        Speak(language);
        Game().AnimateFanfare02();
        // Takes the picture partway through the banner; with the wait below, each banner gets 2.4
        // s before the next language starts.
        harness.StepSeconds(0.4);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("celebration_" + std::string(orchard::NameOf(language)) + ".png"));
        harness.StepSeconds(2.0);
    }
}

}  // namespace
