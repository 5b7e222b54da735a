#include <array>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/scene/FruitPrefab.h"
#include "tests/gameplay/InGameFixture.h"
#include "tools/colorblind/KindComparison.h"

namespace {

using orchard::FruitKind;
using orchard::FruitState;

// Screen pixels a fruit gets: about what the smallest kinds are drawn with, so a picture looks
// no sharper or blurrier than it does in play.
constexpr int kCell = 120;
constexpr int kWidth = kCell * orchard::kFruitKindCount;
constexpr int kHeight = 2560;
/// A face that play shows for a while, and whether the fruit sits over the deadline with it.
struct FaceRow {
    FruitState state;
    bool overDeadline;
};
// A row each: resting, hit by the falling fruit, curious (held, falling, or the game over), and
// frightened over the deadline.
constexpr std::array kFaces{FaceRow{FruitState::Idle, false}, FaceRow{FruitState::Collision, false}, FaceRow{FruitState::Died, false},
                            FaceRow{FruitState::Deadline, true}};
// Far to the side of the box, where the camera sees nothing but its background.
constexpr float kStageX = 200.0f;

/// The game with its interface hidden and its camera turned to an empty stage, where tests put
/// fruits and pictures at screen pixels for a person to look at in the tests' working folder.
class SkinReview : public orchard::testing::InGameFixture {
protected:
    SkinReview() : InGameFixture(orchard::testing::ScreenOptions(kWidth, kHeight)) {
        for (const char* overlay : {"HUD", "LetterBox"}) {
            if (engine::Object* canvas = harness.Scenes().Find(overlay)) canvas->SetActive(false);
        }
        engine::Camera::Main()->GetTransform().SetLocalPosition({kStageX, 0.0f, -10.0f});
    }

    /// The world point under a screen pixel.
    [[nodiscard]] static engine::Vector3 WorldAt(float x, float y) { return engine::Camera::Main()->ScreenToWorldPoint({x, y, 0.0f}); }

    /// World units a screen pixel spans.
    [[nodiscard]] static float UnitsPerPixel() { return WorldAt(1.0f, 0.0f).x - WorldAt(0.0f, 0.0f).x; }

    /// The screen row of the middle of the grid's row `row`, counted from the top.
    [[nodiscard]] static float RowY(std::size_t row) {
        return kHeight * 0.5f + kCell * (static_cast<float>(kFaces.size()) * 0.5f - 0.5f - static_cast<float>(row));
    }

    void Equip(int skin) { data.variables.Get<orchard::VariableInt>("FruitSkin")->SetValue(skin); }

    /// A fruit as the game builds it, Twelve included (play never makes one, so the pool has
    /// none), held still at a world point with the given radius.
    orchard::Fruit& StillFruit(FruitKind kind, engine::Vector3 centre, float radius) {
        engine::Object* object = engine::Instantiate(orchard::FruitPrefab(kind, data.tuning, nullptr));
        orchard::Fruit& fruit = *object->GetComponent<orchard::Fruit>();
        fruit.Rigid().SetGravityScale(0.0f);
        fruit.GetTransform().SetLocalPosition({centre.x, centre.y, 0.0f});
        fruit.GetTransform().SetLocalScale({radius, radius, 0.0f});
        return fruit;
    }
};

/// Every kind of every skin with each face of play, the glasses skin's spectacles on:
/// `skin_<n>_kinds.png`, a row per face and a column per kind, smallest first; and the same sheet
/// as colour-blind players and a grey screen show it, `colorblind_<vision>_skin_<n>.png`.
TEST_F(SkinReview, WritesEveryKindOfEverySkinForReview) {
    std::vector<orchard::Fruit*> grid;
    const float radius = 0.46f * kCell * UnitsPerPixel();
    for (std::size_t row = 0; row < kFaces.size(); ++row) {
        for (int kind = 0; kind < orchard::kFruitKindCount; ++kind) {
            grid.push_back(&StillFruit(static_cast<FruitKind>(kind), WorldAt((static_cast<float>(kind) + 0.5f) * kCell, RowY(row)), radius));
        }
    }
    harness.StepSeconds(0.3);  // the pop-in is over

    const engine::Rect shot{0.0f, RowY(kFaces.size() - 1) - kCell * 0.5f, static_cast<float>(kWidth), static_cast<float>(kCell * kFaces.size())};
    for (int skin = 0; skin < Game().GetFruitSettings().SkinCount(); ++skin) {
        Equip(skin);
        for (std::size_t i = 0; i < grid.size(); ++i) {
            const FaceRow& face = kFaces[i / orchard::kFruitKindCount];
            grid[i]->SetState(face.state);
            grid[i]->SetDeadlineFlag(face.overDeadline);
        }
        harness.StepFrames(1);
        const std::string sheet = "skin_" + std::to_string(skin) + "_kinds.png";
        ASSERT_TRUE(engine::GetGraphics().SaveFrame(sheet, shot)) << "skin " << skin;
        const engine::DecodedPng png = engine::DecodePng(sheet);
        ASSERT_FALSE(png.Empty()) << sheet;
        for (orchard::colorblind::Vision vision : orchard::colorblind::kEveryVision) {
            const std::string seen = "colorblind_" + std::string(NameOf(vision)) + "_skin_" + std::to_string(skin) + ".png";
            EXPECT_TRUE(engine::SavePng(orchard::colorblind::Simulated(png.Pixels(), vision), seen)) << seen;
        }
    }
}

/// The skin shop's pictures at their own pixel size: `shop_pictures.png`, the five banners in the
/// order of the shop's cards, then the badges.
TEST_F(SkinReview, WritesTheShopsPicturesForReview) {
    constexpr std::array kBanners{"basic", "glasses", "donuts", "animal", "planet"};
    constexpr engine::Vector2 kBanner{600.0f, 300.0f};
    constexpr float kGap = 20.0f;
    const float pixelsPerUnit = 1.0f / UnitsPerPixel();
    const auto place = [&](const std::string& file, float left, float top) {
        const auto sprite = engine::LoadSpriteAsset(file, pixelsPerUnit, {0.0f, 1.0f});
        EXPECT_NE(sprite, nullptr) << file;
        auto& picture = harness.Spawn<engine::SpriteRenderer>(file);
        picture.SetSprite(sprite);
        const engine::Vector3 corner = WorldAt(left, top);
        picture.GetTransform().SetLocalPosition({corner.x, corner.y, 0.0f});
        return sprite;
    };
    const float top = kHeight * 0.5f + 1.5f * (kBanner.y + kGap);
    for (std::size_t i = 0; i < kBanners.size(); ++i) {
        const auto banner = place(std::string("ui/shop/banner_") + kBanners[i] + ".png", kGap + static_cast<float>(i % 2) * (kBanner.x + kGap),
                                  top - static_cast<float>(i / 2) * (kBanner.y + kGap));
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->region.width, kBanner.x) << kBanners[i];
        EXPECT_EQ(banner->region.height, kBanner.y) << kBanners[i];
    }
    const float badgesTop = top - 2.0f * (kBanner.y + kGap);
    place("ui/shop/badge_equipped.png", 2.0f * kGap + kBanner.x, badgesTop);
    place("ui/shop/badge_locked.png", 3.0f * kGap + kBanner.x + 96.0f, badgesTop);
    harness.StepFrames(1);
    const engine::Rect shot{0.0f, top - 3.0f * (kBanner.y + kGap), 2.0f * kBanner.x + 3.0f * kGap, 3.0f * (kBanner.y + kGap) + kGap};
    EXPECT_TRUE(engine::GetGraphics().SaveFrame("shop_pictures.png", shot));
}

}  // namespace
