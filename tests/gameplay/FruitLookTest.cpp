/*
 * Checks which pictures the fruits in play, the next-fruit picture and the evolution ring show
 * under each skin, and how those pictures are sized and placed. The skin is chosen by setting the
 * "FruitSkin" variable in the fixture's data, and the tests then read sprites back from the scene
 * and compare them with the catalogue. FruitSkin runs on a patched catalogue and also follows
 * texture lifetime through weak pointers, so a test must not keep a strong pointer to a picture it
 * expects to be released. FruitPictures uses the real catalogue on a very dense screen and
 * compares picture pixels with screen pixels.
 */
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/JsonFile.h"
#include "tests/gameplay/InGameFixture.h"

namespace {

using orchard::FruitKind;

// The result is dereferenced straight away, so the name must belong to an object in the loaded
// scene.
engine::Object& Find(const char* name) { return *engine::GetScenes().Find(name); }

/// The pictures of a fruit shown in the interface: the body's image and its face's.
const engine::Texture* ImageTexture(const engine::Object& object) {
    // Gives null for an image without a sprite, so a blank picture fails a comparison instead of
    // crashing the test.
    const auto& sprite = object.GetComponent<engine::Image>()->GetSprite();
    return sprite ? sprite->texture.get() : nullptr;
}

// The face is taken to be the first child of the body's image. Putting another child before it in
// the scene would make the checks compare the wrong picture.
const engine::Texture* FaceImageTexture(const engine::Object& body) {
    return ImageTexture(body.GetTransform().Children().front()->GetObject());
}

/// The spectacles a fruit wears in the glasses skin, on its body over the face.
const engine::SpriteRenderer& GlassesOf(const orchard::Fruit& fruit) {
    return *fruit.Body().GetTransform().Find("glasses")->GetObject().GetComponent<engine::SpriteRenderer>();
}

// The slots come back in child order, which the pixel test relies on when it uses a kind's number
// as index: slot 0 belongs to kind One.
std::vector<engine::Object*> RingSlots() {
    std::vector<engine::Object*> slots;
    for (engine::Transform* child : Find("EvolutionRing").GetTransform().Children()) slots.push_back(&child->GetObject());
    return slots;
}

/// The game's catalogue in which skin 1 has pictures of its own, which nothing else in the game
/// scene shows: every body the title art, every face the studio logo.
class FruitSkin : public orchard::testing::InGameFixture {
protected:
    // Two different pictures, so a body drawn with a face's picture, or the reverse, fails the
    // check.
    static constexpr const char* kTitle = "ui/title/title_art.png";
    static constexpr const char* kLogo = "ui/splash/studio_logo.png";

    // The catalogue has to be patched and loaded before Boot(), so that the scene under test is
    // built from the changed skin 1.
    FruitSkin() {
        std::optional<nlohmann::json> root = orchard::ReadJsonFile(engine::GetApplication().FindAsset("fruits.json"));
        EXPECT_TRUE(root);
        (*root)["skins"][1]["body"] = kTitle;
        (*root)["skins"][1]["faces"] = {kLogo, kLogo, kLogo, kLogo};
        EXPECT_TRUE(data.fruits.Load(*root, "fruits.json", data.variables));
        Boot();
    }

    // Changing the variable is all it takes to equip a skin. The frame that follows lets the
    // checks look at the scene after a full step with the new skin.
    void Equip(int skin) {
        data.variables.Get<orchard::VariableInt>("FruitSkin")->SetValue(skin);
        harness.StepFrames(1);
    }

    /// Every body and face of every fruit in play (held one included), the next fruit and the ring show `body` and `face`.
    void ExpectEverythingShows(const engine::Texture* body, const engine::Texture* face, const char* when) {
        // Textures are compared by address, not by content, so `body` and `face` must be the very
        // textures the game has loaded.
        for (const orchard::Fruit* fruit : orchard::Fruit::ActivatedFruits()) {
            EXPECT_EQ(fruit->Body().GetSprite()->texture.get(), body) << when;
            EXPECT_EQ(fruit->Face().GetSprite()->texture.get(), face) << when;
        }
        // The ring's slots are collected into a local list, so the next fruit's picture, built the
        // same way with its face as first child, can be checked in the same loop.
        std::vector<engine::Object*> shown = RingSlots();
        shown.push_back(&Find("Next"));
        for (const engine::Object* picture : shown) {
            EXPECT_EQ(ImageTexture(*picture), body) << when;
            EXPECT_EQ(FaceImageTexture(*picture), face) << when;
        }
    }
};

TEST_F(FruitSkin, EveryFruitShownTakesTheNewSkinAndThePreviousSkinsPicturesGo) {
    FloatFruit(FruitKind::One, {-2.0f, -4.0f});
    FloatFruit(FruitKind::One, {2.0f, -4.0f});
    ASSERT_NE(Game().CurrentFruit(), nullptr);
    // Weak pointers watch the basic textures without owning them. A shared pointer here would keep
    // them alive, and the expired() checks below could not pass.
    const std::weak_ptr<const engine::Texture> basicBody = BoxFruits().front()->Body().GetSprite()->texture;
    const std::weak_ptr<const engine::Texture> basicFace = BoxFruits().front()->Face().GetSprite()->texture;

    Equip(1);
    {
        // These strong pointers live only to the end of this block. If they lasted longer, they
        // would themselves hold the title texture that has to expire after the return to skin 0.
        const auto title = engine::LoadSpriteAsset(kTitle, 1.0f);
        const auto logo = engine::LoadSpriteAsset(kLogo, 1.0f);
        ExpectEverythingShows(title->texture.get(), logo->texture.get(), "after equipping skin 1");
    }
    EXPECT_TRUE(basicBody.expired()) << "nothing draws the basic pictures any more, pooled fruits included";
    EXPECT_TRUE(basicFace.expired());

    const std::weak_ptr<const engine::Texture> title = BoxFruits().front()->Body().GetSprite()->texture;
    Equip(0);
    const orchard::FruitSkinData* look = Game().GetFruitSettings().Look(FruitKind::One);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(BoxFruits().front()->Body().GetSprite(), look->Sprite) << "back in the basic skin";
    EXPECT_TRUE(title.expired());

    // This fruit is taken from the pool only after two skin changes, so it shows that a fruit
    // outside play during a change still comes out in the current skin.
    const orchard::Fruit* added = &FloatFruit(FruitKind::Two, {0.0f, -4.0f});
    EXPECT_EQ(added->Body().GetSprite(), Game().GetFruitSettings().Look(FruitKind::Two)->Sprite) << "a fruit from the pool shows the equipped skin";
}

TEST_F(FruitSkin, GlassesSitOnTheFaceOnlyInTheGlassesSkinAndGoWithIt) {
    const orchard::Fruit& fruit = FloatFruit(FruitKind::Six, {0.0f, -3.0f});
    for (int skin = 0; skin < Game().GetFruitSettings().SkinCount(); ++skin) {
        Equip(skin);
        EXPECT_EQ(GlassesOf(fruit).GetObject().ActiveSelf(), skin == 1) << "skin " << skin;
    }

    Equip(1);
    // A raw pointer, because owning the sprite here would keep its texture alive and defeat the
    // expiry check at the end.
    const engine::Sprite* glasses = GlassesOf(fruit).GetSprite().get();
    ASSERT_NE(glasses, nullptr);
    EXPECT_EQ(glasses, Game().GetFruitSettings().Look(FruitKind::Six)->Glasses.get());

    // Two fruits that merge go back to the pool wearing the glasses; they must let go of them.
    StackTwo(FruitKind::Three);
    // The merge gets at most 30 frames, half a second. The assertion after the loop tells a
    // finished merge from a wait that ran out.
    for (int frame = 0; frame < 30 && CountInBox(FruitKind::Three) > 0; ++frame) harness.StepFrames(1);
    ASSERT_EQ(CountInBox(FruitKind::Three), 0);
    // The texture has to be read through the raw pointer now, while skin 1 still holds the sprite;
    // after Equip(2) the pointer may no longer be valid.
    const std::weak_ptr<const engine::Texture> worn = glasses->texture;
    Equip(2);
    EXPECT_EQ(GlassesOf(fruit).GetSprite(), nullptr);
    EXPECT_TRUE(worn.expired()) << "nothing holds the glasses once another skin is equipped";
}

/// The game on the densest screen it is drawn for: 1440 wide, tall enough that the width frames the view.
class FruitPictures : public orchard::testing::InGameFixture {
protected:
    // Long enough for the next fruit to have popped in to its full size.
    FruitPictures() : InGameFixture(orchard::testing::ScreenOptions(1440, 3600)) { harness.StepSeconds(0.3); }

    // Projects two points one unit apart and subtracts their x, so the camera's own offset cancels
    // out and only the horizontal scale remains.
    [[nodiscard]] static float ScreenPixelsPerUnit() {
        const engine::Camera& camera = *engine::Camera::Main();
        return camera.WorldToScreenPoint({1.0f, 0.0f, 0.0f}).x - camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}).x;
    }
};

// For each skin and kind, finds the widest size in screen pixels at which the body is shown, among
// its ring slot, the box and the next-fruit picture, and asks that the source picture be at least
// that wide. At 100 screen pixels per unit, a fruit of scale 1.22 would cover 2 * 1.22 * 100 = 244
// pixels.
TEST_F(FruitPictures, HaveAPixelForEveryScreenPixelTheyCoverAndSpanTheFruitsCircle) {
    orchard::FruitSettings& settings = Game().GetFruitSettings();
    for (int skin = 0; skin < settings.SkinCount(); ++skin) {
        data.variables.Get<orchard::VariableInt>("FruitSkin")->SetValue(skin);
        for (int kind = 0; kind < orchard::kFruitKindCount; ++kind) {
            const std::string which = "skin " + std::to_string(skin) + " kind " + std::to_string(kind + 1);
            const orchard::FruitSkinData& look = *settings.Look(static_cast<FruitKind>(kind));
            ASSERT_NE(look.Sprite, nullptr) << which;
            const engine::Sprite& body = *look.Sprite;
            EXPECT_FLOAT_EQ(body.WorldSize().x, 2.0f) << which << " spans the unit collider's circle";
            std::vector<std::shared_ptr<const engine::Sprite>> overBody{look.Animation01, look.Animation02, look.Animation03, look.Animation04};
            // Added for skin 1 alone, since the other skins have null glasses and the null check
            // in the loop below would fail for them.
            if (skin == 1) overBody.push_back(look.Glasses);
            EXPECT_EQ(look.Glasses != nullptr, skin == 1) << which << ": only the glasses skin has glasses";
            for (const auto& picture : overBody) {
                ASSERT_NE(picture, nullptr) << which;
                EXPECT_FLOAT_EQ(picture->pixelsPerUnit, body.pixelsPerUnit) << which << ": faces and glasses as dense as their body";
            }
            float shown = RingSlots()[static_cast<std::size_t>(kind)]->GetComponent<engine::RectTransform>()->ScreenBounds().width;
            // Kinds past Eleven are measured by their ring slot only, with no size in the box
            // taken into account.
            if (kind <= static_cast<int>(FruitKind::Eleven)) {
                shown = std::max(shown, body.WorldSize().x * orchard::Fruit::ComputeScale(static_cast<FruitKind>(kind)) * ScreenPixelsPerUnit());
            }
            if (kind < orchard::kDealtKindCount) shown = std::max(shown, Find("Next").GetComponent<engine::RectTransform>()->ScreenBounds().width);
            // Rounding down forgives a partly covered pixel: a body shown 300.7 pixels wide passes
            // with a picture of 300.
            EXPECT_GE(body.region.width, std::floor(shown)) << which;
        }
    }
}

TEST_F(FruitPictures, FacesAndGlassesSitWhereTheArtPutsThemOnTheBody) {
    const orchard::Fruit& fruit = FloatFruit(FruitKind::Six, {0.0f, -3.0f});
    data.variables.Get<orchard::VariableInt>("FruitSkin")->SetValue(1);
    ASSERT_NE(GlassesOf(fruit).GetSprite(), nullptr);
    const engine::Sprite& glasses = *GlassesOf(fruit).GetSprite();
    const engine::Sprite& face = *fruit.Face().GetSprite();
    const engine::Rect area = Game().GetFruitSettings().FaceArea();
    // The art's face box, in the body's 2-unit square from its centre.
    EXPECT_FLOAT_EQ(face.WorldSize().x, 2.0f * area.width);
    EXPECT_FLOAT_EQ(face.WorldSize().y, 2.0f * area.height);
    EXPECT_FLOAT_EQ(-face.pivot.x * face.WorldSize().x, 2.0f * area.x - 1.0f);
    EXPECT_FLOAT_EQ(-face.pivot.y * face.WorldSize().y, 2.0f * area.y - 1.0f);
    EXPECT_EQ(glasses.WorldSize(), face.WorldSize()) << "the glasses are cut to the face box too";
    EXPECT_EQ(glasses.pivot, face.pivot);

    // The same fractions are applied to screen bounds here: with a body 200 pixels wide starting
    // at x = 100, an area.x of 0.25 puts the face at x = 150.
    const engine::Rect next = Find("Next").GetComponent<engine::RectTransform>()->ScreenBounds();
    const engine::Rect nextFace = Find("Next").GetTransform().Children().front()->GetObject().GetComponent<engine::RectTransform>()->ScreenBounds();
    EXPECT_NEAR(nextFace.x, next.x + area.x * next.width, 0.01f) << "the interface puts the face on the same part of the body";
    EXPECT_NEAR(nextFace.width, area.width * next.width, 0.01f);
    EXPECT_NEAR(nextFace.y, next.y + area.y * next.height, 0.01f);
}

}  // namespace
