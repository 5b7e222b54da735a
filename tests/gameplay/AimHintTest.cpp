#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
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

/// One start of the game, on a data folder that outlives it when the options name one, as a
/// player starts it again.
class Start : public InGameFixture {
public:
    explicit Start(const engine::EngineOptions& options) : InGameFixture(options) {}
    explicit Start(const std::filesystem::path& folder) : InGameFixture(OnFolder(folder)) {}
    void TestBody() override {}

    /// A drop in the box, once the held fruit may be dropped.
    void DropOne() {
        harness.StepSeconds(1.0);
        TapAt(1.0f);
    }

    using InGameFixture::Game;
    using InGameFixture::harness;
    using InGameFixture::ScreenOf;

private:
    static engine::EngineOptions OnFolder(const std::filesystem::path& folder) {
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

// The words fit between the walls however wide the screen is beside the box.
TEST(AimHint, KeepsBetweenTheWallsOnScreensOfEveryShape) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 2400}, std::pair{1200, 1600}, std::pair{1600, 1200}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Start game(orchard::testing::ScreenOptions(width, height));
        game.harness.StepFrames(1);
        const engine::Rect words = engine::GetScenes().Find("HintText")->GetComponent<engine::RectTransform>()->ScreenBounds();
        EXPECT_GE(words.x, game.ScreenOf({game.Game().DropLeftX(), 0.0f}).x);
        EXPECT_LE(words.x + words.width, game.ScreenOf({game.Game().DropRightX(), 0.0f}).x);
    }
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
