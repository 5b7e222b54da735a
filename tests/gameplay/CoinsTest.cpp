/*
 * Checks how coins are paid: the balance changes at the moment of payment, while flying coins and
 * a "+N" text only present it and bring the counter up later. The fixture counts arrivals through
 * the payout's event, and the tests compare the balance, the "CoinPrev" variable, the counter's
 * text and the pooled objects in use. They cover merges, flights cut short, claims made in a
 * pause, and a quit or scene load in mid-flight. Waits are built from the components' own
 * durations plus a small margin.
 */
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/CoinCounter.h"
#include "gameplay/CoinPayout.h"
#include "gameplay/CoinText.h"
#include "tests/common/TemporaryFolder.h"
#include "tests/gameplay/InGameFixture.h"

using orchard::CoinPayout;
using orchard::FruitKind;
using orchard::VariableInt;

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
// Long enough for a merge's ten coins to leave and arrive from anywhere in the box.
constexpr double kFlightsOver = 3.0;
// Bounds the wait in Merge, so two fruits that fail to merge give a failed test and not an endless
// loop.
constexpr int kMaxFramesToMerge = 30;

// The result is dereferenced unchecked, so the name must belong to an object in the current scene.
[[nodiscard]] engine::Object& Find(const char* name) { return *engine::GetScenes().Find(name); }
[[nodiscard]] std::string Counter() { return Find("CoinBalance").GetComponent<engine::Text>()->Value(); }
[[nodiscard]] VariableInt& Variable(orchard::DesignerData& data, const char* name) { return *data.variables.Get<VariableInt>(name); }

/// Active objects of the scene with `name`: the pooled ones in use.
[[nodiscard]] std::vector<engine::Object*> InUse(const char* name) {
    std::vector<engine::Object*> found;
    for (engine::Object* object : engine::GetScenes().Objects()) {
        // Coins and texts back in the pool keep their names, so being active is what tells the
        // used ones from the spare ones.
        if (object->Name() == name && object->ActiveInHierarchy()) found.push_back(object);
    }
    return found;
}

/// The "+N" texts on screen now.
[[nodiscard]] std::vector<engine::Text*> ShownTexts() {
    std::vector<engine::Text*> texts;
    // The pooled object is only the parent; the text component sits on its child "Amount".
    for (engine::Object* object : InUse("CoinText")) texts.push_back(object->GetTransform().Find("Amount")->GetObject().GetComponent<engine::Text>());
    return texts;
}

/// A screen point high in the box, far from the coin counter.
[[nodiscard]] engine::Vector2 HighInTheBox() {
    // Payments take their starting point in screen coordinates, so the point in the box goes
    // through the main camera and loses its depth.
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint({-2.5f, 3.0f, 0.0f});
    return {screen.x, screen.y};
}

class Coins : public orchard::testing::InGameFixture {
protected:
    // The base fixture is constructed first and must already have brought the payout into being,
    // since Instance() is dereferenced here.
    Coins() { Payout().OnCoinArrived().AddListener<&Coins::CountArrival>(this); }

    [[nodiscard]] static CoinPayout& Payout() { return *CoinPayout::Instance(); }
    [[nodiscard]] VariableInt& CoinPrev() { return Variable(data, "CoinPrev"); }
    [[nodiscard]] int Balance() const { return Game().Coin().Value(); }

    /// A balance the counter already shows.
    void StartWith(std::int32_t coins) {
        // Setting the balance alone leaves the counter behind; SetPreviousCoin lets it count up,
        // and the wait covers the whole count. Arrivals are cleared last, so coins from an earlier
        // case are not counted.
        Game().Coin().SetValue(coins);
        Game().SetPreviousCoin();
        harness.StepSeconds(orchard::CoinCounter::kCountSeconds + 0.1);
        arrivals = 0;
    }

    /// Two fruits of `kind` made to merge, in an empty box; false when they did not.
    bool Merge(FruitKind kind) {
        // With the box emptied first, a count of zero below can only mean that the two stacked
        // fruits are gone.
        for (orchard::Fruit* fruit : BoxFruits()) Pool().Free(fruit->GetObject());
        StackTwo(kind);
        for (int frame = 0; frame < kMaxFramesToMerge; ++frame) {
            harness.StepFrames(1);
            // Returns on the first frame that shows the merge, so callers can check the state
            // before any coin has arrived.
            if (CountInBox(kind) == 0) return true;
        }
        return false;
    }

    void CountArrival() { ++arrivals; }

    int arrivals = 0;
};

TEST_F(Coins, ALargeMergePaysAtOnceAndItsCoinsBringTheCounterUp) {
    struct Case {
        FruitKind kind;
        std::int32_t coins;
    };
    // Kinds Seven and Eleven pay nothing, so they check that no text, coin or badge appears, on
    // either side of the three kinds that pay.
    const Case cases[] = {{FruitKind::Seven, 0}, {FruitKind::Eight, 250}, {FruitKind::Nine, 500}, {FruitKind::Ten, 2000}, {FruitKind::Eleven, 0}};
    for (const Case& merge : cases) {
        SCOPED_TRACE(static_cast<int>(merge.kind) + 1);
        StartWith(100);
        ASSERT_TRUE(Merge(merge.kind));

        // For kind Ten the balance is 2100 here while CoinPrev and the counter still stand at 100;
        // the gap closes as the coins arrive.
        EXPECT_EQ(Balance(), 100 + merge.coins) << "paid with the merge";
        EXPECT_EQ(CoinPrev().Value(), 100);
        EXPECT_EQ(Counter(), "100") << "the counter waits for the coins";
        const std::vector<engine::Text*> texts = ShownTexts();
        if (merge.coins > 0) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0]->Value(), engine::Format("+{0}", merge.coins));
        } else {
            EXPECT_TRUE(texts.empty());
        }

        harness.StepSeconds(kFlightsOver);
        EXPECT_EQ(arrivals, merge.coins > 0 ? CoinPayout::kCoinsPerMerge : 0);
        EXPECT_EQ(Balance(), 100 + merge.coins);
        EXPECT_EQ(CoinPrev().Value(), Balance());
        EXPECT_EQ(Counter(), std::to_string(Balance()));
        EXPECT_EQ(Find("RedDot").ActiveSelf(), merge.coins > 0) << "an arriving coin shows the shop's badge";
        EXPECT_TRUE(ShownTexts().empty());
        EXPECT_TRUE(InUse("Coin").empty());
        // Hidden by hand, because a badge left on by this case would fail the check of a later one
        // that pays nothing.
        Find("RedDot").SetActive(false);
    }
}

TEST_F(Coins, ACoinTakenBackOnItsWayAnswersOnlyThePaymentThatReusesIt) {
    StartWith(100);
    // Raises the balance without SetPreviousCoin, which leaves the counter at 100 as it is during
    // a real flight.
    Game().Coin().SetValue(900);
    for (int coin = 0; coin < 4; ++coin) Payout().CreateCoin(HighInTheBox());
    const std::vector<engine::Object*> firstFlight = InUse("Coin");
    harness.StepFrames(10);
    ASSERT_EQ(arrivals, 0);

    // The reset comes after ten frames, with four coins in the air and none arrived.
    Game().ResetGame();
    EXPECT_TRUE(InUse("Coin").empty());
    EXPECT_EQ(CoinPrev().Value(), 900) << "flights cut short bring the counter up";

    for (int coin = 0; coin < 4; ++coin) Payout().CreateCoin(HighInTheBox());
    // Order counts in this comparison. The test proves something only if the pool hands out the
    // same objects, because then an arrival left over from the first flight would push the count
    // above 4.
    ASSERT_EQ(InUse("Coin"), firstFlight) << "the same coins fly again";
    harness.StepSeconds(kFlightsOver);
    EXPECT_EQ(arrivals, 4) << "each coin arrives once";
    EXPECT_EQ(Balance(), 900);
    EXPECT_EQ(Counter(), "900");
}

TEST_F(Coins, AMergedFruitThatLeavesPlayStopsItsBurstButTheCounterReachesTheBalance) {
    StartWith(0);
    ASSERT_TRUE(Merge(FruitKind::Ten));
    harness.StepFrames(3);
    // The only fruit left is the one the merge made, and freeing it is what stops the burst.
    ASSERT_EQ(BoxFruits().size(), 1u);
    Pool().Free(BoxFruits().front()->GetObject());

    harness.StepSeconds(kFlightsOver);
    // How many coins had left by then depends on timing, so only the range 1 to 9 is fixed. The
    // balance is the full 2000 all the same, since it was paid with the merge.
    EXPECT_GE(arrivals, 1);
    EXPECT_LT(arrivals, CoinPayout::kCoinsPerMerge);
    EXPECT_EQ(Balance(), 2000);
    EXPECT_EQ(Counter(), "2000");
}

TEST_F(Coins, AClaimInAPopupPaysAtOnceWithATextOverThePopupsOnRealTime) {
    struct Case {
        const char* name;
        std::int32_t shown;
        std::int32_t balance;
        std::int32_t after;
    };
    // In the second case the balance starts 100 below the largest 32-bit value, so adding 500 must
    // stop at that value and not wrap to a negative number. The text still reads "+500".
    const Case cases[] = {{"a claim", 40, 40, 540}, {"at the largest balance", 0, kLargest - 100, kLargest}};
    for (const Case& claim : cases) {
        SCOPED_TRACE(claim.name);
        StartWith(claim.shown);
        Game().Coin().SetValue(claim.balance);
        // The game stays paused through the text's whole life, so its rise and its end cannot come
        // from game time.
        Game().Pause();
        Payout().PayCoins(500, Find("ShopButton").GetComponent<engine::RectTransform>()->ScreenCentre());
        EXPECT_EQ(Balance(), claim.after);

        const std::vector<engine::Text*> texts = ShownTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->Value(), "+500");
        EXPECT_EQ(texts[0]->GetObject().GetComponentInParent<engine::Canvas>()->GetObject().Name(), "CoinsOverPopups");
        harness.StepSeconds(0.7);
        EXPECT_GT(texts[0]->GetTransform().LocalPosition().y, 0.0f) << "rising while the game is paused";
        // Together with the 0.7 s already stepped this makes the lifetime plus 0.1 s.
        harness.StepSeconds(orchard::CoinText::kLifetime - 0.7 + 0.1);
        EXPECT_TRUE(ShownTexts().empty());

        // The popup closes as the game-over popup does after a claim.
        Game().SetPreviousCoin();
        Game().Resume();
        // Halfway through the count the number must lie strictly between the two ends, which shows
        // that the counter runs and does not jump.
        harness.StepSeconds(orchard::CoinCounter::kCountSeconds * 0.5);
        const std::string halfway = Counter();
        EXPECT_GT(std::stoll(halfway), claim.shown);
        EXPECT_LT(std::stoll(halfway), claim.after);
        harness.StepSeconds(orchard::CoinCounter::kCountSeconds * 0.5 + 0.1);
        EXPECT_EQ(Counter(), std::to_string(claim.after));
    }
}

TEST_F(Coins, TheCoinsAndTextsOfPlayWaitWhileTheGameIsPaused) {
    StartWith(0);
    Payout().CreateCoin(HighInTheBox());
    harness.StepFrames(3);
    Game().Pause();
    // Made while the game is already paused: the text appears at once but must stay at height 0
    // until play resumes.
    Payout().CreateCoinText(HighInTheBox(), 250, false, false);
    const engine::Object& coin = *InUse("Coin").front();
    const engine::Vector3 where = coin.GetTransform().LocalPosition();
    harness.StepSeconds(2.0);
    EXPECT_EQ(coin.GetTransform().LocalPosition(), where);
    EXPECT_EQ(arrivals, 0);
    const std::vector<engine::Text*> texts = ShownTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetTransform().LocalPosition().y, 0.0f);

    Game().Resume();
    harness.StepSeconds(kFlightsOver);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(ShownTexts().empty());
}

/// A merge's coins on their way, for a person to look at: `coins_flight.png` in the tests'
/// working folder.
TEST_F(Coins, WritesAPictureOfAFlightForReview) {
    StartWith(1250);
    ASSERT_TRUE(Merge(FruitKind::Nine));
    // Early enough in the flight that coins are still between the box and the counter.
    harness.StepSeconds(0.35);
    EXPECT_TRUE(engine::GetGraphics().SaveFrame("coins_flight.png"));
}

/// One start of the game on a data folder that outlives it.
class GameStart {
public:
    explicit GameStart(const std::filesystem::path& folder) : harness(Options(folder)) {
        // The scene is registered with the loaded data and only then loaded by name; the one frame
        // lets it start.
        data.Load();
        orchard::RegisterInGameScene(harness.Scenes(), data);
        harness.Scenes().LoadScene(orchard::kInGameSceneName);
        harness.StepFrames(1);
    }
    // The body of a destructor runs before the members are destroyed, so the scene's objects go
    // while the data and the engine still exist.
    ~GameStart() { harness.Scenes().DestroyAll(); }

    /// Pays for a merge high in the box, whose coins are on their way a moment later.
    void PayWithCoinsOnTheirWay(std::int32_t amount) {
        // The burst lasts only as long as its fruit stays in play, so the payment needs a real
        // fruit.
        orchard::Fruit* fruit = orchard::GameManager::Instance()->CreateFruit(orchard::ObjectPoolKind::Fruit5, {}, {});
        CoinPayout::Instance()->PayForMerge(amount, HighInTheBox(), fruit);
        harness.StepSeconds(0.3);
        EXPECT_FALSE(InUse("Coin").empty());
    }

    // Declared before the data, so the engine is built first and destroyed last; the data is
    // loaded while it is running.
    orchard::testing::EngineHarness harness;
    orchard::DesignerData data;

private:
    // Static because the constructor calls it to build the harness, before any member exists.
    static engine::EngineOptions Options(const std::filesystem::path& folder) {
        engine::EngineOptions options;
        options.dataFolder = folder;
        return options;
    }
};

TEST(CoinsAcrossStarts, AQuitOrASceneLoadDuringAFlightKeepsEveryCoinPaidOnce) {
    const orchard::testing::TemporaryFolder folder;
    {
        // The inner scope ends the first start completely before the second one opens the same
        // folder.
        GameStart first(folder.Path());
        first.PayWithCoinsOnTheirWay(2000);
        // CoinPrev at 0 proves that the quit falls in mid-flight, with the payment not yet shown
        // by the counter.
        ASSERT_EQ(Variable(first.data, "CoinPrev").Value(), 0);
        first.harness.Engine().NotifyQuit();
    }
    GameStart second(folder.Path());
    // Exactly 2000: a lost payment would give 0, and one paid again on loading would give 4000.
    EXPECT_EQ(Variable(second.data, "Coin").Value(), 2000);
    second.harness.StepSeconds(orchard::CoinCounter::kCountSeconds + 0.1);
    EXPECT_EQ(Counter(), "2000") << "the counter catches up at the start";
    EXPECT_EQ(Variable(second.data, "CoinPrev").Value(), 2000);

    second.PayWithCoinsOnTheirWay(500);
    // Reloading the scene cuts the second flight short, and 2000 + 500 must still come to 2500
    // once.
    second.harness.Scenes().LoadScene(orchard::kInGameSceneName);
    second.harness.StepSeconds(orchard::CoinCounter::kCountSeconds + 0.1);
    EXPECT_EQ(Variable(second.data, "Coin").Value(), 2500);
    EXPECT_EQ(Counter(), "2500");
}

}  // namespace
