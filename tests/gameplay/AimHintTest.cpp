#include <string>

#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/store/KeyValueStore.h"
#include "framework/Language.h"
#include "framework/Variables.h"
#include "gameplay/AimHint.h"
#include "tests/common/TemporaryFolder.h"
#include "tests/gameplay/InGameFixture.h"

namespace {

using orchard::testing::InGameFixture;

[[nodiscard]] bool HintShows() {
    const engine::Object* hint = engine::GetScenes().Find("AimHint");
    return hint != nullptr && hint->ActiveInHierarchy();
}

/// One start of the game on a data folder that outlives it, as a player starts it again.
class Start : public InGameFixture {
public:
    explicit Start(const std::filesystem::path& folder) : InGameFixture(Options(folder)) {}
    void TestBody() override {}

    /// A drop in the box, once the held fruit may be dropped.
    void DropOne() {
        harness.StepSeconds(1.0);
        TapAt(1.0f);
    }

    using InGameFixture::harness;

private:
    static engine::EngineOptions Options(const std::filesystem::path& folder) {
        engine::EngineOptions options;
        options.dataFolder = folder;
        return options;
    }
};

}  // namespace

// The first game of an install shows how to aim until the player drops a fruit: a start that
// never dropped shows it again, and once a fruit has dropped no start shows it any more.
TEST(AimHint, ShowsInTheFirstGameUntilTheFirstDropAndNeverAgain) {
    const orchard::testing::TemporaryFolder folder;
    {
        Start first(folder.Path());
        EXPECT_TRUE(HintShows());
        first.harness.StepSeconds(3.0);
        EXPECT_TRUE(HintShows()) << "it waits for the player";
    }
    {
        Start second(folder.Path());
        EXPECT_TRUE(HintShows()) << "nothing dropped yet";
        second.DropOne();
        EXPECT_FALSE(HintShows()) << "gone with the first drop";
    }
    Start third(folder.Path());
    EXPECT_FALSE(HintShows()) << "a restart on the same store";
    third.DropOne();
    EXPECT_FALSE(HintShows());
}

// An install that started the game before the hint existed belongs to a player who has played.
TEST(AimHint, AnInstallThatStartedTheGameBeforeShowsNoHint) {
    const orchard::testing::TemporaryFolder folder;
    {
        Start first(folder.Path());
        first.harness.Scenes().DestroyAll();
        // As the store of a start before the hint: the first start marked, no hint seen or not.
        ASSERT_EQ(engine::GetStore().GetInt("FirstTime"), 1);
        engine::GetStore().DeleteKey("AimHintSeen");
        ASSERT_TRUE(engine::GetStore().Flush());
    }
    Start later(folder.Path());
    EXPECT_FALSE(HintShows());
}

namespace {

/// A first game on a phone-sized screen, for pictures a person looks at.
class AimHintLooks : public InGameFixture {
protected:
    AimHintLooks() : InGameFixture(orchard::testing::ScreenOptions(720, 1280)) {}
};

}  // namespace

TEST_F(AimHintLooks, WritesTheHintInEnglishAndArabicForReview) {
    // A quarter of a sway: the hand at its right end.
    harness.StepSeconds(orchard::AimHint::kSwaySeconds * 0.25);
    for (const orchard::Language language : {orchard::Language::English, orchard::Language::Arabic}) {
        data.variables.Get<orchard::VariableLanguage>("Language")->SetValue(language);
        harness.StepFrames(1);
        ASSERT_TRUE(HintShows());
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("hud_hint_" + std::string(orchard::NameOf(language)) + ".png"));
    }
}
