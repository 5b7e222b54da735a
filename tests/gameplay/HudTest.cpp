#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/InGame.h"
#include "online/CloudData.h"
#include "tests/gameplay/InGameFixture.h"
#include "ui/PopupManager.h"

namespace {

/// The game scene's HUD, as the player sees it after the first frame.
class HudFixture : public orchard::testing::InGameFixture {
protected:
    using InGameFixture::InGameFixture;

    [[nodiscard]] static engine::Object& Find(const char* name) { return *engine::GetScenes().Find(name); }
    [[nodiscard]] static std::string TextOf(const char* name) { return Find(name).GetComponent<engine::Text>()->Value(); }
    [[nodiscard]] static orchard::InGame& Hud() { return *Find("InGame").GetComponent<orchard::InGame>(); }
    [[nodiscard]] static float NextScale() { return Find("Next").GetTransform().LocalScale().x; }

    /// A tap on the centre of a HUD element.
    void TapOn(const char* name) {
        harness.Tap(Find(name).GetComponent<engine::RectTransform>()->ScreenCentre());
        harness.StepFrames(2);
    }
};

}  // namespace

TEST_F(HudFixture, TheBestScoreOnScreenFollowsAGameThatBeatsIt) {
    data.cloudData.MaxScore = 500;
    Boot();
    EXPECT_EQ(TextOf("Score"), "0");
    EXPECT_EQ(TextOf("MaxScore"), "500");
    Game().Score().SetValue(320);
    EXPECT_EQ(TextOf("MaxScore"), "500");
    Game().Score().SetValue(501);
    EXPECT_EQ(TextOf("Score"), "501");
    EXPECT_EQ(TextOf("MaxScore"), "501") << "both texts at once";
    EXPECT_EQ(data.cloudData.MaxScore, 500) << "the stored best changes only at the end of a game";

    Find("MaxScore").GetComponent<engine::Text>()->SetValue("---");
    Game().Score().SetValue(900);
    EXPECT_EQ(TextOf("MaxScore"), "---") << "a best score that is not a number is left alone";
}

// The record arrives from the cloud after sign-in, and its best can change outside a game: the
// HUD shows the record's best each time.
TEST_F(HudFixture, TheBestScoreFollowsTheAccountRecord) {
    data.cloudData.MaxScore = 9000;
    data.cloudData.OnLoaded().Invoke();
    EXPECT_EQ(TextOf("MaxScore"), "9000");
    data.cloudData.OnMaxScoreChanged().Invoke(9100);
    EXPECT_EQ(TextOf("MaxScore"), "9100");
}

TEST_F(HudFixture, TheNextFruitPopsInFromNothingEveryTime) {
    harness.StepSeconds(1.0);
    ASSERT_FLOAT_EQ(NextScale(), 1.0f);
    const int kind = static_cast<int>(Game().NextFruitKind());
    Game().OnNextFruitChanged().Invoke(kind);
    EXPECT_FLOAT_EQ(NextScale(), 0.0f) << "the same kind again still pops in";
    harness.StepFrames(3);
    EXPECT_GT(NextScale(), 0.0f);
    EXPECT_LT(NextScale(), 1.0f);
    // Full size after a quarter of the reload cooldown.
    harness.StepSeconds(Game().ReloadCooldown() * 0.25);
    EXPECT_FLOAT_EQ(NextScale(), 1.0f);
    EXPECT_EQ(Find("Next").GetComponent<engine::Image>()->GetSprite(),
              Game().GetFruitSettings().Look(static_cast<orchard::FruitKind>(kind))->Sprite);
}

TEST_F(HudFixture, TheRedBadgeShowsOnACoinAndOnlyTheShopButtonClearsIt) {
    engine::Object& badge = Find("RedDot");
    EXPECT_FALSE(badge.ActiveSelf());
    Game().Coin().SetValue(40);
    Hud().Tween();
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(data.variables.Get<orchard::VariableInt>("CoinPrev")->Value(), 40);
    TapOn("SkinShopButton");
    EXPECT_TRUE(badge.ActiveSelf()) << "the skin-shop button leaves the badge";
    ASSERT_TRUE(orchard::PopupManager::Instance()->IsOpenPopup(orchard::PopupKind::PopupShop));
    orchard::PopupManager::Instance()->ClosePopup(orchard::PopupKind::PopupShop);
    TapOn("ShopButton");
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_TRUE(orchard::PopupManager::Instance()->IsOpenPopup(orchard::PopupKind::PopupShop));
}

TEST_F(HudFixture, TheDebugButtonIsBuiltOnlyInDevelopmentBuilds) {
#if ORCHARD_DEVELOPMENT
    EXPECT_TRUE(Find("DebugButton").ActiveInHierarchy());
#else
    EXPECT_EQ(engine::GetScenes().Find("DebugButton"), nullptr);
#endif
}

TEST_F(HudFixture, TouchesOnTheHudDoNotDropFruit) {
    harness.StepSeconds(1.0);
    const int drops = Game().Stats().drops;
    TapOn("RankingButton");
    TapOn("ScorePanel");
    harness.StepSeconds(0.5);
    EXPECT_EQ(Game().Stats().drops, drops);
}

namespace {

/// Where a tap lands, worked out once the game runs.
struct TapCase {
    const char* what;
    std::function<engine::Vector2()> where;
    bool drops;
};

engine::Vector2 OffCentre(const char* name, engine::Vector2 by) {
    const auto* layout = engine::GetScenes().Find(name)->GetComponent<engine::RectTransform>();
    return layout->ScreenCentre() + by;
}

}  // namespace

// The decorations are part of the interface: a tap on one neither aims nor drops the held fruit,
// while the box, and the held fruit where it hangs at the cat's feet, still play.
TEST_F(HudFixture, TapsOnTheDecorationsNeitherAimNorDropButTheBoxAndTheHeldFruitPlay) {
    const TapCase cases[] = {
        {"the next fruit", [] { return OffCentre("NextBubble", {}); }, false},
        {"the ring away from its middle", [] { return OffCentre("EvolutionRing", {40.0f, 10.0f}); }, false},
        {"the cat beside the aim", [this] {
             const engine::Vector3 cat = engine::GetScenes().Find("CatPicture")->GetTransform().Position();
             return ScreenOf({cat.x + 0.5f, cat.y});
         }, false},
        {"the top of a large held fruit, under the cat's feet", [this] {
             const engine::Transform& held = Game().CurrentFruit()->GetTransform();
             return ScreenOf({held.Position().x + 0.2f, held.Position().y + held.LossyScale().x - 0.1f});
         }, true},
        {"the box", [this] { return ScreenOf({1.5f, 0.0f}); }, true},
    };
    for (const TapCase& tap : cases) {
        SCOPED_TRACE(tap.what);
        // The largest kind dealt hangs highest into the cat.
        Game().ChangeCurrentFruit(orchard::ObjectPoolKind::Fruit5);
        harness.StepSeconds(1.0);
        ASSERT_NE(Game().CurrentFruit(), nullptr);
        const int drops = Game().Stats().drops;
        const float aim = Game().LastDropPosition().x;
        harness.Tap(tap.where());
        harness.StepFrames(2);
        EXPECT_EQ(Game().Stats().drops, drops + (tap.drops ? 1 : 0));
        if (!tap.drops) {
            EXPECT_FLOAT_EQ(Game().LastDropPosition().x, aim) << "no aim either";
        }
    }
}

namespace {

[[nodiscard]] float CentreX(const char* name) { return engine::GetScenes().Find(name)->GetComponent<engine::RectTransform>()->ScreenCentre().x; }

/// Screen pixels from the left edge to the bottom of the ring's top, the whole row in view.
[[nodiscard]] engine::Rect RowRegion() {
    const engine::Rect ring = engine::GetScenes().Find("EvolutionRing")->GetComponent<engine::RectTransform>()->ScreenBounds();
    return {0.0f, 0.0f, static_cast<float>(engine::GetScreen().Width()), ring.y + ring.height + 20.0f};
}

}  // namespace

/// The HUD on a screen of the reference size, for pictures a person looks at.
class HudLooks : public HudFixture {
protected:
    HudLooks() : HudFixture(orchard::testing::ScreenOptions(1080, 1920)) {}
};

// Laid out from the buttons there are: with the debug tools, two a side mirrored about the ring;
// without them (release builds), the left pair's middle and the lone shop mirrored about it.
TEST_F(HudLooks, TheBottomRowBalancesAboutTheRingWithAndWithoutTheDebugButton) {
    const float ring = CentreX("EvolutionRing");
    const float pitch = CentreX("SkinShopButton") - CentreX("RankingButton");
    EXPECT_GT(pitch, 0.0f);
#if ORCHARD_DEVELOPMENT
    EXPECT_NEAR(CentreX("DebugButton") - ring, ring - CentreX("RankingButton"), 0.5f);
    EXPECT_NEAR(CentreX("ShopButton") - ring, ring - CentreX("SkinShopButton"), 0.5f);
    engine::GetScenes().Find("DebugButton")->SetActive(false);
    harness.StepFrames(1);
#endif
    const float leftMiddle = (CentreX("RankingButton") + CentreX("SkinShopButton")) * 0.5f;
    EXPECT_NEAR(CentreX("ShopButton") - ring, ring - leftMiddle, 0.5f);
    EXPECT_NEAR(CentreX("SkinShopButton") - CentreX("RankingButton"), pitch, 0.5f) << "the left pair keeps its spacing";
    EXPECT_TRUE(engine::GetGraphics().SaveFrame("hud_release_row.png", RowRegion()));
}

namespace {

[[nodiscard]] std::vector<engine::Object*> RingSlots() {
    std::vector<engine::Object*> slots;
    for (engine::Transform* child : engine::GetScenes().Find("EvolutionRing")->GetTransform().Children()) {
        if (child->GetObject().Name() == "Slot") slots.push_back(&child->GetObject());
    }
    return slots;
}

/// Per kind, whether its slot shows it in full colour.
[[nodiscard]] std::vector<bool> ReachedOnRing() {
    std::vector<bool> reached;
    for (const engine::Object* slot : RingSlots()) reached.push_back(slot->GetComponent<engine::Image>()->GetColor() == engine::Color::White());
    return reached;
}

/// Every kind up to `kind` reached, -1 none.
[[nodiscard]] std::vector<bool> UpTo(int kind) {
    std::vector<bool> reached(static_cast<std::size_t>(orchard::FruitKind::Twelve) + 1, false);
    for (int k = 0; k <= kind; ++k) reached[static_cast<std::size_t>(k)] = true;
    return reached;
}

[[nodiscard]] std::vector<bool> UpTo(orchard::FruitKind kind) { return UpTo(static_cast<int>(kind)); }

}  // namespace

TEST_F(HudFixture, NoTwoSlotsOfTheRingOverlap) {
    const std::vector<engine::Object*> slots = RingSlots();
    ASSERT_EQ(slots.size(), static_cast<std::size_t>(orchard::FruitKind::Twelve) + 1);
    // The fruits are round: their pictures' circles must keep apart.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            const engine::Rect a = slots[i]->GetComponent<engine::RectTransform>()->ScreenBounds();
            const engine::Rect b = slots[j]->GetComponent<engine::RectTransform>()->ScreenBounds();
            const float dx = (a.x + a.width * 0.5f) - (b.x + b.width * 0.5f);
            const float dy = (a.y + a.height * 0.5f) - (b.y + b.height * 0.5f);
            EXPECT_GE(std::hypot(dx, dy), (a.width + b.width) * 0.5f) << "kinds " << i << " and " << j;
        }
    }
}

// What the game has reached shows in full colour, the rest faded: the dealt kinds as they come
// into play, a merge's kind, what a saved game holds; a new game starts again from its first fruit.
TEST_F(HudFixture, TheRingMarksTheKindsReachedThisGame) {
    using orchard::FruitKind;
    harness.StepSeconds(1.0);
    EXPECT_EQ(ReachedOnRing(), UpTo(Game().CurrentFruit()->Kind())) << "the first held fruit";

    StackTwo(FruitKind::Five);
    harness.StepSeconds(0.5);
    ASSERT_EQ(CountInBox(FruitKind::Six), 1);
    EXPECT_EQ(ReachedOnRing(), UpTo(FruitKind::Six)) << "the kind a merge made, and every kind below it";

    Game().Save();
    Boot();
    EXPECT_EQ(ReachedOnRing(), UpTo(FruitKind::Six)) << "restored with the saved game";

    Game().ResetGame();
    EXPECT_EQ(ReachedOnRing(), UpTo(-1)) << "a new game has reached nothing";
    harness.StepSeconds(1.0);
    EXPECT_EQ(ReachedOnRing(), UpTo(Game().CurrentFruit()->Kind())) << "until its first fruit";
}

TEST_F(HudLooks, WritesTheRingOfAGameThatReachedSeveralKindsForReview) {
    using orchard::FruitKind;
    FloatFruit(FruitKind::Three, {-2.2f, Game().BottomY() + 0.6f});
    StackTwo(FruitKind::Seven);
    harness.StepSeconds(0.2);
    ASSERT_EQ(CountInBox(FruitKind::Eight), 1);
    // The last kind reached is still swelling.
    harness.StepSeconds(orchard::InGame::kSlotPopSeconds * 0.3);
    engine::Rect ring = engine::GetScenes().Find("EvolutionRing")->GetComponent<engine::RectTransform>()->ScreenBounds();
    ring = {ring.x - 40.0f, ring.y - 20.0f, ring.width + 80.0f, ring.height + 40.0f};
    EXPECT_TRUE(engine::GetGraphics().SaveFrame("hud_ring_reached.png", ring));
}
