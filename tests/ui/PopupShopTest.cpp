#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "ads/AdManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "framework/Variables.h"
#include "gameplay/Fruit.h"
#include "sdk/mediation/BannerView.h"
#include "sdk/mediation/FullScreenAdView.h"
#include "sdk/mediation/MediationSdk.h"
#include "settings/AudioManager.h"
#include "tests/common/LogCapture.h"
#include "tests/ui/InGamePopupFixture.h"
#include "ui/CoinRewardWindow.h"
#include "ui/CoinShopManager.h"
#include "ui/PopupShop.h"

namespace orchard::testing {
namespace {

constexpr std::int32_t kMostCoins = std::numeric_limits<std::int32_t>::max();

/// The game scene with its shop, opened from the HUD and answered with taps, as a player does.
class PopupShopTest : public InGamePopupFixture {
protected:
    explicit PopupShopTest(engine::EngineOptions options = {}) : InGamePopupFixture(options) {}

    template <typename T>
    [[nodiscard]] T& Variable(const char* name) const {
        return *data.variables.Get<T>(name);
    }
    [[nodiscard]] VariableInt& Coin() const { return Variable<VariableInt>("Coin"); }
    [[nodiscard]] VariableInt& CoinPrev() const { return Variable<VariableInt>("CoinPrev"); }
    [[nodiscard]] VariableInt& Equipped() const { return Variable<VariableInt>("FruitSkin"); }
    [[nodiscard]] VariableBool& Owned(int skin) const { return *data.fruits.HasSkins()[static_cast<std::size_t>(skin)]; }
    [[nodiscard]] std::int32_t PriceOf(int skin) const { return data.products[static_cast<std::size_t>(skin)]->Price; }
    [[nodiscard]] static CoinShopManager& Shop() { return *CoinShopManager::Instance(); }

    /// A balance the coin displays have caught up with.
    void HoldCoins(std::int32_t coins) const {
        Coin().SetValue(coins);
        CoinPrev().SetValue(coins);
    }

    void OpenFromHud() {
        TapOn(*engine::GetScenes().Find("SkinShopButton"));
        ASSERT_TRUE(Popups().IsOpenPopup(PopupKind::PopupShop));
    }

    [[nodiscard]] static engine::Object& ShopPart(std::string_view path) { return Part("PopupShop", "Frame/" + std::string(path)); }
    /// A part of skin `skin`'s card, as "Column/Buy".
    [[nodiscard]] static engine::Object& CardPart(int skin, std::string_view path) {
        return ShopPart("Pages/TabPage0/List/Viewport/Content/Card" + std::to_string(skin) + "/Plate/" + std::string(path));
    }
    [[nodiscard]] static bool CardShows(int skin, std::string_view path) { return CardPart(skin, path).ActiveInHierarchy(); }
    [[nodiscard]] static std::string Balance() { return TextOf(ShopPart("TabRow/Balance/CoinText")); }

    /// What a card offers: "buy", "equip" or "equipped", and its marks agree.
    [[nodiscard]] static std::string StateOf(int skin) {
        const bool buy = CardShows(skin, "Column/Buy");
        const bool equip = CardShows(skin, "Column/Equip");
        const bool equipped = CardShows(skin, "Column/Equipped");
        EXPECT_EQ(CardShows(skin, "BannerFrame/Locked"), buy) << skin;
        EXPECT_EQ(CardShows(skin, "Column/Light"), equipped) << skin;
        EXPECT_EQ(CardShows(skin, "Glow"), equipped) << skin;
        EXPECT_EQ(buy + equip + equipped, 1) << skin;
        return buy ? "buy" : equip ? "equip" : "equipped";
    }

    /// Taps the card's buy button and answers the alert it opens with OK.
    void BuyThroughTheCard(int skin) {
        TapOn(CardPart(skin, "Column/Buy"));
        ASSERT_TRUE(Popups().IsOpenPopup(PopupKind::PopupAlert));
        TapOn(Part("PopupAlert", "Frame/Ok"));
    }

    /// Brings a card into the list's view, as a player scrolls to it.
    void ScrollTo(int skin) {
        static_cast<PopupShop*>(Popups().GetPopup(PopupKind::PopupShop))->Navigate(ShopKind::Skin, skin);
        harness.StepFrames(1);
    }

    [[nodiscard]] static int Reported(const char* event) {
        std::ifstream attribution(engine::GetApplication().DataFolder() / "attribution.jsonl");
        int count = 0;
        for (std::string line; std::getline(attribution, line);) count += line.find(event) != std::string::npos;
        return count;
    }

    [[nodiscard]] static sdk::MediationSdk& Mediation() { return *AdManager::Instance()->GetComponent<sdk::MediationSdk>(); }
    [[nodiscard]] static bool AdOnScreen() {
        const engine::Object* ad = engine::GetScenes().Find("FullScreenAd");
        return ad != nullptr && ad->ActiveInHierarchy();
    }
    /// Claims the shop's free coins and watches the ad to its end.
    void ClaimAndWatch() {
        Mediation().SetFill(sdk::AdFill::Fill);
        TapOn(ShopPart("CoinReward"));
        for (int frame = 0; frame < 3 * 60 && !AdOnScreen(); ++frame) harness.StepFrames(1);
        ASSERT_TRUE(AdOnScreen());
        harness.StepSeconds(sdk::FullScreenAdView::kRewardedLength + 0.1);
        TapOn(*engine::GetScenes().Find(sdk::FullScreenAdView::kCloseButtonName));
    }
};

TEST_F(PopupShopTest, BuyingTakesThePriceWithoutEquippingAndEquippingTurnsTheCards) {
    const std::int32_t price = PriceOf(1);
    HoldCoins(price);
    OpenFromHud();
    EXPECT_NE(ShopPart("TabRow/Tab0").GetComponent<engine::Image>()->GetColor(), engine::Color::White()) << "the skin tab is coloured at the first opening";
    EXPECT_EQ(Balance(), std::to_string(price)) << "a balance the displays showed already does not count";
    EXPECT_EQ(StateOf(0), "equipped");
    EXPECT_EQ(StateOf(1), "buy");
    EXPECT_EQ(TextOf(CardPart(1, "Column/Buy/Price/Value")), std::to_string(price));
    EXPECT_EQ(TextOf(CardPart(1, "Column/Name")), Row("skin_glasses"));
    EXPECT_NE(CardPart(1, "BannerFrame/Banner").GetComponent<engine::Image>()->GetSprite(), nullptr);

    // The alert asks first, with the price in its question; buying with exactly the price leaves nothing.
    TapOn(CardPart(1, "Column/Buy"));
    EXPECT_TRUE(Shows("PopupAlert", "Frame/No"));
    EXPECT_EQ(TextOf(Part("PopupAlert", "Frame/Message")), engine::Format(Row("shop_buy_text"), price));
    EXPECT_TRUE(Owned(1).Value() == false && Coin().Value() == price) << "nothing is bought before the answer";
    TapOn(Part("PopupAlert", "Frame/Ok"));
    EXPECT_EQ(Coin().Value(), 0);
    EXPECT_TRUE(Owned(1).Value());
    EXPECT_EQ(Equipped().Value(), 0) << "a purchase never equips";
    EXPECT_EQ(StateOf(1), "equip");
    EXPECT_EQ(Reported("skin_purchase"), 1);

    // The balance counts down over a second and then hands the new balance to the HUD's counter.
    harness.StepSeconds(0.5);
    const int halfway = std::stoi(Balance());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, price);
    EXPECT_EQ(CoinPrev().Value(), price);
    harness.StepSeconds(0.6);
    EXPECT_EQ(Balance(), "0");
    EXPECT_EQ(CoinPrev().Value(), 0);

    const int equipSounds = AudioManager::Instance()->PlayCount("equip");
    TapOn(CardPart(1, "Column/Equip"));
    EXPECT_EQ(Equipped().Value(), 1);
    EXPECT_EQ(AudioManager::Instance()->PlayCount("equip"), equipSounds + 1);
    EXPECT_EQ(StateOf(1), "equipped");
    EXPECT_EQ(StateOf(0), "equip") << "the skin worn before is owned, not worn";

    const std::weak_ptr<const engine::Texture> banner = CardPart(1, "BannerFrame/Banner").GetComponent<engine::Image>()->GetSprite()->texture;
    TapOn(ShopPart("Close"));
    EXPECT_TRUE(banner.expired()) << "a closed shop holds no banner's pixels";
}

TEST_F(PopupShopTest, TheCardSaysWhyNothingIsBoughtAndBuysNothing) {
    data.products[3].reset();
    HoldCoins(PriceOf(1) - 1);
    OpenFromHud();
    struct Case {
        int skin;
        const char* message;
    };
    for (const Case& refused : {Case{1, "shop_not_enough_coin_text"}, Case{3, "shop_invalid_product_text"}}) {
        ScrollTo(refused.skin);
        TapOn(CardPart(refused.skin, "Column/Buy"));
        ASSERT_TRUE(Popups().IsOpenPopup(PopupKind::PopupAlert)) << refused.message;
        EXPECT_FALSE(Shows("PopupAlert", "Frame/No")) << "a message, not a question";
        EXPECT_TRUE(Shows("PopupAlert", "Frame/Close"));
        EXPECT_EQ(TextOf(Part("PopupAlert", "Frame/Message")), Row(refused.message));
        TapOn(Part("PopupAlert", "Frame/Ok"));
        EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupAlert));
    }
    EXPECT_EQ(Coin().Value(), PriceOf(1) - 1);
    EXPECT_FALSE(Owned(1).Value() || Owned(3).Value());
    EXPECT_EQ(Reported("skin_purchase"), 0);
}

struct Refusal {
    int kind;
    CoinShopPurchaseResult result;
};

class PopupShopRefusals : public PopupShopTest, public ::testing::WithParamInterface<Refusal> {};

// Skin 2 is owned already; the balance is the largest there is, so only the rule can refuse.
TEST_P(PopupShopRefusals, APurchaseTheRuleRefusesChangesNothing) {
    Owned(2).SetValue(true);
    HoldCoins(kMostCoins);
    LogCapture log;
    EXPECT_EQ(Shop().Purchase(static_cast<CoinProductKind>(GetParam().kind)), GetParam().result);
    EXPECT_EQ(Coin().Value(), kMostCoins);
    for (int skin = 0; skin < data.fruits.SkinCount(); ++skin) EXPECT_EQ(Owned(skin).Value(), skin == 0 || skin == 2) << skin;
    EXPECT_EQ(Reported("skin_purchase"), 0);
    EXPECT_EQ(log.Errors().size(), GetParam().result == CoinShopPurchaseResult::InvalidProductKind ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PopupShopRefusals,
                         ::testing::Values(Refusal{2, CoinShopPurchaseResult::AlreadyOwned}, Refusal{0, CoinShopPurchaseResult::AlreadyOwned},
                                           Refusal{5, CoinShopPurchaseResult::InvalidProductKind},
                                           Refusal{-1, CoinShopPurchaseResult::InvalidProductKind}));

TEST_F(PopupShopTest, TooFewCoinsAreRefusedByTheRuleToo) {
    HoldCoins(PriceOf(4) - 1);
    EXPECT_EQ(Shop().Purchase(CoinProductKind::planet_skin), CoinShopPurchaseResult::NotEnoughCoin);
    EXPECT_EQ(Coin().Value(), PriceOf(4) - 1);
    EXPECT_FALSE(Owned(4).Value());
}

/// Reads what the store file holds right now, as the next start would after a kill: the price
/// and the skin's ownership, through a connection of its own.
class StoreOnDisk {
public:
    explicit StoreOnDisk(std::filesystem::path file) : file_(std::move(file)) {}

    [[nodiscard]] std::pair<std::int32_t, std::int32_t> CoinsAndSkin(int skin) const {
        const engine::KeyValueStore store(file_);
        return {store.GetInt("Coin", -1), store.GetInt("Skin" + std::to_string(skin), -1)};
    }

    /// What the file held each time one of the purchase's variables changed.
    void Look() { seen.push_back(CoinsAndSkin(4)); }
    std::vector<std::pair<std::int32_t, std::int32_t>> seen;

private:
    std::filesystem::path file_;
};

TEST_F(PopupShopTest, APurchaseReachesTheStoreWholeOrNotAtAll) {
    HoldCoins(PriceOf(4) + 70);
    StoreOnDisk disk(engine::GetStore().File());
    ASSERT_EQ(disk.CoinsAndSkin(4), std::make_pair(PriceOf(4) + 70, 0));
    Coin().OnBoxedValueChanged().AddListener<&StoreOnDisk::Look>(&disk);
    Owned(4).OnBoxedValueChanged().AddListener<&StoreOnDisk::Look>(&disk);

    EXPECT_EQ(Shop().Purchase(CoinProductKind::planet_skin), CoinShopPurchaseResult::Success);
    Coin().OnBoxedValueChanged().RemoveListener<&StoreOnDisk::Look>(&disk);
    Owned(4).OnBoxedValueChanged().RemoveListener<&StoreOnDisk::Look>(&disk);
    // A kill between the two changes finds neither; right after the purchase, both.
    ASSERT_EQ(disk.seen.size(), 2u);
    for (const auto& between : disk.seen) EXPECT_EQ(between, std::make_pair(PriceOf(4) + 70, 0));
    EXPECT_EQ(disk.CoinsAndSkin(4), std::make_pair(70, 1));
}

class PopupShopClaims : public PopupShopTest, public ::testing::WithParamInterface<std::int32_t> {};

// From an ordinary balance and from one a claim takes past the largest number: it stops there.
TEST_P(PopupShopClaims, AGrantedClaimCountsTheShopsBalanceUpAndTheHudFollowsAfter) {
    const std::int32_t before = GetParam();
    const std::int32_t after = before > kMostCoins - CoinRewardWindow::kCoinsPerClaim ? kMostCoins : before + CoinRewardWindow::kCoinsPerClaim;
    HoldCoins(before);
    OpenFromHud();
    ClaimAndWatch();
    EXPECT_EQ(Coin().Value(), after);
    EXPECT_EQ(Variable<VariableInt>("CoinRewardCount").Value(), CoinRewardWindow::kClaims - 1);
    EXPECT_EQ(TextOf(ShopPart("ClaimsLeft")), engine::Format(Row("shop_claims_left"), CoinRewardWindow::kClaims - 1));
    EXPECT_EQ(Reported("coin_reward"), 1);
    harness.StepSeconds(0.3);
    const std::int64_t shown = std::stoll(Balance());
    EXPECT_GE(shown, before);
    EXPECT_LT(shown, after);
    EXPECT_EQ(CoinPrev().Value(), before) << "the shop counts, then hands the balance on";
    harness.StepSeconds(1.0);
    EXPECT_EQ(Balance(), std::to_string(after));
    EXPECT_EQ(CoinPrev().Value(), after);
}

INSTANTIATE_TEST_SUITE_P(Balances, PopupShopClaims, ::testing::Values(1200, kMostCoins - 100));

TEST_F(PopupShopTest, AFailedClaimKeepsTheGameAndAnswersOnlyItsOwnRequest) {
    const std::int32_t score = 1234;
    Game().Score().SetValue(score);
    StackTwo(FruitKind::Two);
    const std::size_t inBox = BoxFruits().size();
    OpenFromHud();
    const int pauses = Game().PauseCount();

    // Another request's answers are not the shop's.
    AdManager::Instance()->OnRewardedFailed().Invoke(1000);
    AdManager::Instance()->OnRewardedClosed().Invoke(1001);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupNetworkStatus));

    // No ad fills: the claim's own request fails after the second the ad manager waits.
    TapOn(ShopPart("CoinReward"));
    harness.StepSeconds(1.5);
    ASSERT_TRUE(Popups().IsOpenPopup(PopupKind::PopupNetworkStatus));
    EXPECT_EQ(Game().PauseCount(), pauses + 1) << "the message holds a pause of its own";
    TapOn(Part("PopupNetworkStatus", "Frame/Ok"));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupNetworkStatus));
    EXPECT_TRUE(Popups().IsOpenPopup(PopupKind::PopupShop));
    EXPECT_EQ(Game().PauseCount(), pauses) << "the shop's pause is as it was";
    EXPECT_EQ(engine::GetTime().TimeScale(), 0.0f);
    EXPECT_EQ(BoxFruits().size(), inBox) << "the game in progress stays";
    EXPECT_EQ(Game().Score().Value(), score);
    EXPECT_EQ(Variable<VariableInt>("CoinRewardCount").Value(), CoinRewardWindow::kClaims);
}

TEST_F(PopupShopTest, TheBannerMakesWayWhileTheShopIsOpenAndComesBackAfter) {
    Mediation().SetFill(sdk::AdFill::Fill);
    AdManager::Instance()->RequestBanner();
    harness.StepSeconds(1.0);
    const auto bannerShown = [] {
        const engine::Object* banner = engine::GetScenes().Find(sdk::BannerView::kBannerName);
        return banner != nullptr && banner->ActiveInHierarchy();
    };
    ASSERT_TRUE(bannerShown());
    OpenFromHud();
    EXPECT_FALSE(bannerShown());
    TapOn(ShopPart("Close"));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupShop));
    EXPECT_TRUE(bannerShown());
}

// A product's name, and every word the shop shows, is a row with a text in every language: none
// is missing or falls back to English.
TEST_F(PopupShopTest, EveryWordOfTheShopIsThereInEveryLanguage) {
    OpenFromHud();
    LogCapture log;
    for (int language = 0; language < static_cast<int>(Language::End); ++language) {
        Variable<VariableLanguage>("Language").SetValue(static_cast<Language>(language));
        harness.StepFrames(1);
        for (int skin = 0; skin < data.fruits.SkinCount(); ++skin) EXPECT_FALSE(TextOf(CardPart(skin, "Column/Name")).empty()) << language;
    }
    for (const std::string& warning : log.Warnings()) {
        EXPECT_EQ(warning.find("GoogleSheetRow"), std::string::npos) << warning;
        EXPECT_EQ(warning.find("shows the English"), std::string::npos) << warning;
    }
}

/// The box with fruits of several kinds, every skin bought and worn through the shop in turn:
/// `shop_skin_<n>.png` of each, for a person to look at.
class PopupShopSkins : public PopupShopTest {
protected:
    PopupShopSkins() : PopupShopTest(ScreenOptions(540, 960)) {}

    /// Everything that shows fruit shows skin `skin`'s pictures: every fruit in play, the held
    /// one included, the next fruit and every slot of the ring, each with the glasses exactly in
    /// skin 1.
    void ExpectEverythingWears(int skin) {
        FruitSettings& fruits = Game().GetFruitSettings();
        ASSERT_NE(Game().CurrentFruit(), nullptr);
        for (const Fruit* fruit : Fruit::ActivatedFruits()) {
            EXPECT_EQ(fruit->Body().GetSprite(), fruits.Look(fruit->Kind())->Sprite) << "skin " << skin;
            const engine::Object& glasses = fruit->Body().GetTransform().Find("glasses")->GetObject();
            EXPECT_EQ(glasses.ActiveSelf(), skin == 1) << "skin " << skin;
        }
        const auto shows = [](const engine::Object& picture) { return picture.GetComponent<engine::Image>()->GetSprite(); };
        const auto expectDisplay = [&](const engine::Transform& display, FruitKind kind) {
            const FruitSkinData& look = *fruits.Look(kind);
            EXPECT_EQ(shows(display.GetObject()), look.Sprite) << "skin " << skin << " kind " << static_cast<int>(kind);
            EXPECT_EQ(shows(display.Find("Face")->GetObject()), look.Animation01);
            const engine::Object& glasses = display.Find("Glasses")->GetObject();
            EXPECT_EQ(glasses.ActiveSelf(), skin == 1) << "skin " << skin << " kind " << static_cast<int>(kind);
            if (skin == 1) {
                EXPECT_EQ(shows(glasses), look.Glasses);
            }
        };
        expectDisplay(engine::GetScenes().Find("Next")->GetTransform(), static_cast<FruitKind>(Game().NextFruitKind()));
        int kind = 0;
        for (const engine::Transform* slot : engine::GetScenes().Find("EvolutionRing")->GetTransform().Children()) {
            expectDisplay(*slot, static_cast<FruitKind>(kind++));
        }
    }
};

TEST_F(PopupShopSkins, EquippingInTheShopDressesEveryFruitTheHeldAndTheNextAndTheRing) {
    // Side by side on the floor, from the left wall.
    const float floor = Game().BottomY();
    float x = -data.tuning.boxHalfWidth;
    for (const FruitKind kind : {FruitKind::Seven, FruitKind::Two, FruitKind::Five, FruitKind::One, FruitKind::Four}) {
        FloatFruit(kind, {x + RadiusOf(kind), floor + RadiusOf(kind)});
        x += 2.0f * RadiusOf(kind) + 0.02f;
    }
    ASSERT_LT(x, data.tuning.boxHalfWidth);
    harness.StepSeconds(1.0);
    HoldCoins(20000);
    for (int skin = 0; skin < data.fruits.SkinCount(); ++skin) {
        OpenFromHud();
        ScrollTo(skin);
        if (!Owned(skin).Value()) BuyThroughTheCard(skin);
        if (Equipped().Value() != skin) TapOn(CardPart(skin, "Column/Equip"));
        ASSERT_EQ(Equipped().Value(), skin);
        ExpectEverythingWears(skin);
        TapOn(ShopPart("Close"));
        harness.StepSeconds(0.5);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("shop_skin_" + std::to_string(skin) + ".png")) << skin;
    }
}

/// The shop for a person to look at, in English and Arabic: `shop_<Language>.png` with the list at
/// its top (the basic skin owned, glasses for sale, donuts equipped) and `shop_<Language>_end.png`
/// scrolled to its end (donuts equipped, animals for sale, planets owned).
class PopupShopLooks : public PopupShopTest {
protected:
    PopupShopLooks() : PopupShopTest(ScreenOptions(720, 1280)) {}
};

TEST_F(PopupShopLooks, WritesEveryCardInEachOfItsStatesInEnglishAndArabic) {
    HoldCoins(3250);
    Owned(2).SetValue(true);
    Owned(4).SetValue(true);
    Equipped().SetValue(2);
    OpenFromHud();
    harness.StepSeconds(0.5);
    for (const Language language : {Language::English, Language::Arabic}) {
        Variable<VariableLanguage>("Language").SetValue(language);
        ScrollTo(0);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("shop_" + std::string(NameOf(language)) + ".png"));
        ScrollTo(data.fruits.SkinCount() - 1);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("shop_" + std::string(NameOf(language)) + "_end.png"));
    }
}

}  // namespace
}  // namespace orchard::testing
