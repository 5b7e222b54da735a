#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "ads/AdManager.h"
#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "gameplay/Deadline.h"
#include "gameplay/GameData.h"
#include "online/CloudData.h"
#include "online/Platform.h"
#include "online/ShareManager.h"
#include "sdk/share/ShareSheet.h"
#include "settings/GoogleSheetTable.h"
#include "tests/common/KeptShares.h"
#include "tests/common/PngHeader.h"
#include "tests/gameplay/InGameFixture.h"
#include "ui/CoinRewardWindow.h"
#include "ui/PopupContainer.h"
#include "ui/PopupGameover.h"
#include "ui/PopupManager.h"

namespace orchard::testing {
namespace {

constexpr std::int64_t kHour = 3600LL * kTicksPerSecond;
// Some Tuesday in 2025, in ticks; any moment far from the ends of the count would do.
constexpr std::int64_t kNow = 638'700'000'000'000'000;
// Longer than the popup takes to slide into place.
constexpr double kSlideSeconds = 0.6;

/// A popup that only stands in a slot, to see whether something opens it.
class StandInPopup : public Popup {};

/// The game scene, played to its end the way the game ends one.
class PopupGameoverTest : public InGameFixture {
protected:
    explicit PopupGameoverTest(engine::EngineOptions options = {}) : InGameFixture(options) {}

    [[nodiscard]] static PopupManager& Popups() { return *PopupManager::Instance(); }
    [[nodiscard]] static PopupGameover& GameoverPopup() { return *static_cast<PopupGameover*>(Popups().GetPopup(PopupKind::PopupGameover)); }

    [[nodiscard]] static engine::Object& Part(std::string_view name) {
        engine::Transform* found = engine::GetScenes().Find("PopupGameover")->GetTransform().Find("Frame");
        // Parts sit at most a few levels below the frame; a breadth-first look finds each by name.
        std::vector<engine::Transform*> level{found};
        while (!level.empty()) {
            std::vector<engine::Transform*> next;
            for (engine::Transform* at : level) {
                if (engine::Transform* child = at->Find(name)) return child->GetObject();
                for (engine::Transform* child : at->Children()) next.push_back(child);
            }
            level = std::move(next);
        }
        ADD_FAILURE() << name;
        return found->GetObject();
    }
    [[nodiscard]] static std::string TextOf(std::string_view name) { return Part(name).GetComponent<engine::Text>()->Value(); }

    void TapOn(std::string_view name) {
        harness.Tap(Part(name).GetComponent<engine::RectTransform>()->ScreenCentre());
        harness.StepFrames(2);
    }

    [[nodiscard]] std::string Row(const char* id) const { return data.texts.Table("game")->FindRow(id)->Text(Language::English); }
    template <typename T>
    [[nodiscard]] T& Variable(const char* name) const {
        return *data.variables.Get<T>(name);
    }

    /// A few fruits resting on the floor with one held over the deadline: play's own way to
    /// lose, with the last chance already spent. Returns on the frame the popup opens.
    void PlayUntilTheGameIsOver(std::int32_t score) {
        Game().SetIsLastChanceUsed(true);
        Variable<VariableInt>("Score").SetValue(score);
        const float floor = Game().BottomY();
        FloatFruit(FruitKind::Five, {-2.0f, floor + RadiusOf(FruitKind::Five)});
        FloatFruit(FruitKind::Three, {1.5f, floor + RadiusOf(FruitKind::Three)});
        FloatFruit(FruitKind::Two, {0.0f, Game().GetDeadline().DeadlineY() + 1.0f});
        for (int frame = 0; frame < 60 * 10 && !Popups().IsOpenPopup(PopupKind::PopupGameover); ++frame) harness.StepFrames(1);
        ASSERT_TRUE(Popups().IsOpenPopup(PopupKind::PopupGameover));
        GameoverPopup().SetClock([this] { return now; });
    }

    /// The game lost, and the popup in place.
    void LoseTheGame(std::int32_t score) {
        PlayUntilTheGameIsOver(score);
        harness.StepSeconds(kSlideSeconds);
    }

    /// Waits out the slide-in, up to the frame the score starts to roll.
    void WaitForTheReveal(const std::string& score) {
        for (int frame = 0; frame < 60 && TextOf("Score") == score; ++frame) harness.StepFrames(1);
    }

    [[nodiscard]] const engine::Sprite* Screenshot() const { return Part("Screenshot").GetComponent<engine::Image>()->GetSprite().get(); }

    /// Stands a popup in the network-status slot, as the real one will sit there.
    Popup& StandInNetworkStatus() {
        engine::Object* canvas = engine::GetScenes().Find("Popups");
        engine::Object& object = engine::GetScenes().CreateObject("NetworkStatus", &canvas->GetTransform());
        object.SetActive(false);
        auto& popup = object.AddComponent<StandInPopup>();
        canvas->GetComponent<PopupContainer>()->SetPopup(PopupKind::PopupNetworkStatus, popup);
        return popup;
    }

    std::int64_t now = kNow;
};

/// Width and height of a PNG file, read from its header.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    const PngHeader header = PngHeader::Of(file);
    return {header.width, header.height};
}

TEST_F(PopupGameoverTest, OpensAfterTheTimelineWithTheBoxAndRollsTheScoreUpOnceInPlace) {
    PlayUntilTheGameIsOver(5080);
    EXPECT_GT(Game().PauseCount(), 0);
    const std::filesystem::path shot = engine::GetApplication().TemporaryCacheFolder() / (ShareManager::Instance()->FileName() + ".png");
    ASSERT_TRUE(std::filesystem::exists(shot));
    const engine::Rect box = Game().GetBoxArea();
    ASSERT_NE(Screenshot(), nullptr);
    // The capture covers the whole pixels the box touches.
    EXPECT_NEAR(Screenshot()->region.width, box.width, 1.0f);
    EXPECT_NEAR(Screenshot()->region.height, box.height, 1.0f);
    // The frame takes the box's shape.
    const engine::Vector2 frame = Part("ScreenshotFrame").GetComponent<engine::RectTransform>()->SizeDelta();
    EXPECT_NEAR(frame.x / frame.y, box.width / box.height, 0.01f);
    EXPECT_EQ(TextOf("Value"), "5080");

    // The real score shows while the popup slides in; then each digit rolls at its own pace.
    EXPECT_EQ(TextOf("Score"), "5080");
    WaitForTheReveal("5080");
    for (const char* rolled : {"1234", "2468", "3692"}) {
        EXPECT_EQ(TextOf("Score"), rolled);
        harness.StepFrames(1);
    }
    harness.StepSeconds(PopupGameover::kRevealSeconds);
    EXPECT_EQ(TextOf("Score"), "5080");
}

// The badge marks a game that beat the best the account held; equalling it is no new best.
class PopupGameoverBestTest : public PopupGameoverTest, public ::testing::WithParamInterface<std::pair<std::int32_t, bool>> {};

TEST_P(PopupGameoverBestTest, TheNewBestBadgeShowsOnlyWhenTheGameBeatTheBest) {
    data.cloudData.MaxScore = 500;
    const auto [score, newBest] = GetParam();
    LoseTheGame(score);
    EXPECT_EQ(Part("NewBest").ActiveSelf(), newBest);
    EXPECT_EQ(TextOf("Value"), std::to_string(std::max(score, 500)));
}

INSTANTIATE_TEST_SUITE_P(Scores, PopupGameoverBestTest,
                         ::testing::Values(std::pair{501, true}, std::pair{500, false}, std::pair{120, false}));

TEST_F(PopupGameoverTest, RestartClosesEveryPopupAndStartsAnEmptySavedGame) {
    LoseTheGame(300);
    Popups().OpenPopup(PopupKind::PopupSettings);
    TapOn("Restart");

    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupGameover));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupSettings));
    EXPECT_EQ(Game().PauseCount(), 0);
    EXPECT_EQ(engine::GetTime().TimeScale(), 1.0f);
    EXPECT_TRUE(BoxFruits().empty());
    EXPECT_EQ(Variable<VariableInt>("Score").Value(), 0);
    const ParsedGameData saved = ParseGameData(engine::GetStore().GetString(GameManager::kGameDataKey));
    ASSERT_EQ(saved.outcome, ParsedGameData::Outcome::Record);
    EXPECT_EQ(saved.data.Score, 0);
    EXPECT_TRUE(saved.data.Fruits && saved.data.Fruits->empty());
    // Play goes on: a fruit is held again and falls when dropped.
    harness.StepSeconds(1.0);
    ASSERT_NE(Game().CurrentFruit(), nullptr);
    TapAt(0.0f);
    harness.StepSeconds(1.0);
    EXPECT_EQ(BoxFruits().size(), 1u);
}

TEST_F(PopupGameoverTest, ClaimsShowWhatIsLeftThenCountDownToTheNextSet) {
    Popup& networkStatus = StandInNetworkStatus();
    LoseTheGame(10);
    CoinRewardWindow claims(Variable<VariableInt>("CoinRewardCount"), Variable<VariableLong>("CoinRewardTime"));
    EXPECT_TRUE(Part("RedDot").ActiveSelf());
    EXPECT_EQ(TextOf("ClaimsLeft"), "3 left today");

    // Three rewards, an hour apart, as the ad manager grants them.
    const std::int32_t coins = Variable<VariableInt>("Coin").Value();
    for (const char* shown : {"2 left today", "1 left today"}) {
        claims.Grant(now, {270.0f, 480.0f});
        now += kHour;
        harness.StepFrames(1);
        EXPECT_EQ(TextOf("ClaimsLeft"), shown);
    }
    claims.Grant(now, {270.0f, 480.0f});
    // A grant with no claim left to use pays nothing.
    claims.Grant(now, {270.0f, 480.0f});
    harness.StepFrames(1);
    EXPECT_EQ(Variable<VariableInt>("Coin").Value(), coins + 3 * CoinRewardWindow::kCoinsPerClaim);
    // Each claim paid is reported once to attribution.
    std::ifstream attribution(engine::GetApplication().DataFolder() / "attribution.jsonl");
    int rewardsReported = 0;
    for (std::string line; std::getline(attribution, line);) rewardsReported += line.find("coin_reward") != std::string::npos;
    EXPECT_EQ(rewardsReported, 3);
    EXPECT_EQ(Variable<VariableInt>("CoinRewardCount").Value(), 0);
    EXPECT_FALSE(Part("RedDot").ActiveSelf());
    EXPECT_FALSE(Part("ClaimsLeft").ActiveSelf());
    ASSERT_TRUE(Part("RewardTime").ActiveSelf());
    EXPECT_EQ(TextOf("RewardTime"), "Next in 22:00:00");

    // With none left the button asks for no ad.
    TapOn("CoinReward");
    EXPECT_FALSE(networkStatus.IsOpen());

    // A day after the first claim the set comes back.
    now = kNow + 24 * kHour;
    harness.StepFrames(1);
    EXPECT_EQ(Variable<VariableInt>("CoinRewardCount").Value(), CoinRewardWindow::kClaims);
    EXPECT_FALSE(Part("RewardTime").ActiveSelf());
    EXPECT_TRUE(Part("RedDot").ActiveSelf());
}

TEST_F(PopupGameoverTest, OnlyItsOwnFailedClaimOpensNetworkStatusAndNothingIsPaid) {
    Popup& networkStatus = StandInNetworkStatus();
    LoseTheGame(10);
    AdManager& ads = *AdManager::Instance();
    const std::int32_t coins = Variable<VariableInt>("Coin").Value();
    const int pauses = Game().PauseCount();

    // Another request's failure and an ad closed early are not this claim's to answer.
    ads.OnRewardedFailed().Invoke(1000);
    ads.OnRewardedClosed().Invoke(1001);
    EXPECT_FALSE(networkStatus.IsOpen());

    // The ad manager cannot show the claim's ad: it says so after the second it waits for one.
    TapOn("CoinReward");
    harness.StepSeconds(1.5);
    EXPECT_TRUE(networkStatus.IsOpen());
    EXPECT_EQ(Game().PauseCount(), pauses + 1);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupKind::PopupGameover));
    EXPECT_EQ(Variable<VariableInt>("CoinRewardCount").Value(), CoinRewardWindow::kClaims);
    EXPECT_EQ(Variable<VariableInt>("Coin").Value(), coins);
    networkStatus.Close();
    EXPECT_EQ(Game().PauseCount(), pauses);
}

TEST_F(PopupGameoverTest, ShareSendsTheWholeScreenAndTheNextOpeningShowsTheFileAsItIsNow) {
    LoseTheGame(10);
    const std::filesystem::path shot = engine::GetApplication().TemporaryCacheFolder() / (ShareManager::Instance()->FileName() + ".png");
    TapOn("Share");
    // The picture is written as the frame of the tap ends and the sheet opens over it.
    EXPECT_TRUE(ShareManager::Instance()->IsSharing());
    harness.StepFrames(sdk::ShareSheet::kFramesOpen);
    EXPECT_FALSE(ShareManager::Instance()->IsSharing());
    const std::vector<KeptShare> shares = KeptShares(engine::GetApplication().DataFolder() / ShareManager::kSharesFolder);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].record["subject"], Row("share_subject"));
    EXPECT_EQ(shares[0].record["text"], Row("share_text"));
    EXPECT_EQ(shares[0].record["link"], Row("share_url"));
    EXPECT_EQ(PngSize(shot), std::make_pair(engine::GetGraphics().Width(), engine::GetGraphics().Height()));
    EXPECT_EQ(PngSize(shares[0].description.parent_path() / shares[0].record["picture"].get<std::string>()), PngSize(shot));

    TapOn("Restart");
    Popups().OpenPopup(PopupKind::PopupGameover);
    ASSERT_NE(Screenshot(), nullptr);
    EXPECT_EQ(Screenshot()->region.width, engine::GetGraphics().Width());
}

TEST_F(PopupGameoverTest, RankingOpensTheLeaderboards) {
    LoseTheGame(10);
    TapOn("Ranking");
    EXPECT_TRUE(Platform::Instance()->IsLeaderboardShow());
}

/// Screenshots of the popup for a person to look at: English, Arabic (right to left, joined) and
/// Japanese, and the countdown once the claims are used up.
class PopupGameoverLooks : public PopupGameoverTest {
protected:
    PopupGameoverLooks() : PopupGameoverTest(ScreenOptions(720, 1280)) {}
};

TEST_F(PopupGameoverLooks, WritesAScreenshotInEachLanguageForReview) {
    data.cloudData.MaxScore = 9015;
    LoseTheGame(12840);
    harness.StepSeconds(2.0);
    for (const Language language : {Language::English, Language::Arabic, Language::Japanese}) {
        Variable<VariableLanguage>("Language").SetValue(language);
        harness.StepFrames(1);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("gameover_" + std::string(NameOf(language)) + ".png"));
    }
    Variable<VariableLanguage>("Language").SetValue(Language::English);
    Variable<VariableInt>("CoinRewardCount").SetValue(0);
    Variable<VariableLong>("CoinRewardTime").SetValue(now - 5 * kHour - 1234 * kTicksPerSecond);
    harness.StepFrames(1);
    EXPECT_TRUE(engine::GetGraphics().SaveFrame("gameover_countdown.png"));
}

}  // namespace
}  // namespace orchard::testing
