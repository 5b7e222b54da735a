#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Deadline.h"
#include "tests/gameplay/InGameFixture.h"

namespace {

using orchard::Fruit;
using orchard::FruitKind;

/// The game on a phone-sized screen, so the review shots show the faces at the size a player sees.
class FruitFace : public orchard::testing::InGameFixture {
protected:
    FruitFace() : InGameFixture(orchard::testing::ScreenOptions(1080, 1920)) {}

    [[nodiscard]] const orchard::FruitSkinData& Look(const Fruit& fruit) const { return *Game().GetFruitSettings().Look(fruit.Kind()); }

    [[nodiscard]] static const engine::SpriteRenderer& Sweat(const Fruit& fruit) {
        return *fruit.Body().GetTransform().Find("sweat")->GetObject().GetComponent<engine::SpriteRenderer>();
    }

    [[nodiscard]] static bool Sweats(const Fruit& fruit) {
        const engine::SpriteRenderer& sweat = Sweat(fruit);
        return sweat.GetObject().ActiveInHierarchy() && sweat.GetSprite() != nullptr;
    }

    /// Writes the screen around a world point, `half` units each way, for a person to look at.
    void ShotAround(engine::Vector2 centre, float half, const std::string& file) {
        const engine::Vector2 low = ScreenOf({centre.x - half, centre.y - half});
        const engine::Vector2 high = ScreenOf({centre.x + half, centre.y + half});
        harness.StepFrames(1);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame(file, engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y})) << file;
    }

    /// A fruit held still with its lowest point on the deadline.
    Fruit& OnTheDeadline(FruitKind kind, float x) {
        Fruit& fruit = FloatFruit(kind, {x, 0.0f});
        fruit.GetTransform().SetLocalPosition({x, Game().GetDeadline().DeadlineY() + fruit.GetTransform().LocalScale().y, 0.0f});
        return fruit;
    }
};

TEST_F(FruitFace, TheHeldAndTheFallingFruitLookCuriousAndNeverSweat) {
    harness.StepSeconds(0.3);  // the pop-in is over
    Fruit& held = *Game().CurrentFruit();
    EXPECT_EQ(held.Face().GetSprite(), Look(held).Animation04);
    EXPECT_NE(Look(held).Animation04, Look(held).Animation03) << "the curious face is a face of its own";
    EXPECT_FALSE(Sweats(held));
    ShotAround({held.GetTransform().Position().x, Game().DropY() + 0.6f}, 1.4f, "faces_held.png");

    TapAt(1.0f);
    ASSERT_EQ(Game().FallingFruit(), &held);
    for (int frame = 0; frame < 20; ++frame) {
        harness.StepFrames(1);
        EXPECT_EQ(held.Face().GetSprite(), Look(held).Animation04) << "frame " << frame << " of the fall";
        EXPECT_FALSE(Sweats(held)) << "frame " << frame << " of the fall, through the deadline's region";
    }
}

TEST_F(FruitFace, AFruitOverTheDeadlineSweatsOnlyWhileItTurnsRed) {
    Fruit& fruit = OnTheDeadline(FruitKind::Four, -1.2f);
    harness.StepSeconds(0.9);
    EXPECT_FALSE(fruit.DeadlineFlag());
    EXPECT_FALSE(Sweats(fruit)) << "not yet in danger";

    harness.StepSeconds(0.2);
    ASSERT_TRUE(fruit.DeadlineFlag());
    EXPECT_EQ(fruit.Face().GetSprite(), Look(fruit).Animation04);
    EXPECT_TRUE(Sweats(fruit));
    EXPECT_EQ(Sweat(fruit).GetSprite(), Look(fruit).Sweat);
    harness.StepSeconds(0.4);  // half way to red
    ShotAround(engine::Vector2{fruit.GetTransform().Position().x, fruit.GetTransform().Position().y}, 1.6f, "faces_deadline.png");

    // Bumped by the falling fruit, it shows the bumped face, which the worry does not fit.
    fruit.SetState(orchard::FruitState::Collision);
    EXPECT_FALSE(Sweats(fruit));
    fruit.SetState(orchard::FruitState::Deadline);
    EXPECT_TRUE(Sweats(fruit));

    fruit.GetTransform().SetLocalPosition({-1.2f, Game().BottomY() + 2.0f, 0.0f});
    harness.StepFrames(2);
    EXPECT_FALSE(fruit.DeadlineFlag());
    EXPECT_FALSE(Sweats(fruit)) << "safe again";

    // A fruit that goes back to the pool sweating comes out of it calm.
    OnTheDeadline(FruitKind::Four, -1.2f);
    harness.StepSeconds(1.1);
    const auto sweating = std::count_if(Fruit::ActivatedFruits().begin(), Fruit::ActivatedFruits().end(), [](const Fruit* each) { return Sweats(*each); });
    EXPECT_EQ(sweating, 1);
    Fruit::Clear();
    harness.StepFrames(1);
    for (const Fruit* fresh : {&FloatFruit(FruitKind::Four, {-1.0f, -3.0f}), &FloatFruit(FruitKind::Four, {1.0f, -3.0f})}) {
        EXPECT_FALSE(Sweats(*fresh));
    }
}

TEST_F(FruitFace, FruitsBlinkForAVisibleMomentAndNotAllAtOnce) {
    std::vector<Fruit*> fruits;
    // Floating side by side, a little apart, so none touches another.
    for (int i = 0; i < 8; ++i) fruits.push_back(&FloatFruit(FruitKind::One, {-2.8f + 0.8f * static_cast<float>(i), -5.0f}));

    // Frame by frame for a little more than the wait before a blink, every fruit's closed spells.
    std::vector<std::vector<int>> closedAt(fruits.size());
    const int frames = static_cast<int>((Fruit::kIdleDelay + 1.0f) * 60.0f);
    for (int frame = 0; frame < frames; ++frame) {
        harness.StepFrames(1);
        for (std::size_t i = 0; i < fruits.size(); ++i) {
            if (fruits[i]->Face().GetSprite() == Look(*fruits[i]).Animation02) closedAt[i].push_back(frame);
        }
    }

    std::set<int> firstBlinks;
    for (std::size_t i = 0; i < fruits.size(); ++i) {
        ASSERT_FALSE(closedAt[i].empty()) << "fruit " << i << " never blinked";
        firstBlinks.insert(closedAt[i].front());
        // The first spell: consecutive closed frames from the first.
        int spell = 1;
        while (spell < static_cast<int>(closedAt[i].size()) && closedAt[i][spell] == closedAt[i].front() + spell) ++spell;
        EXPECT_GE(spell, 12) << "fruit " << i << ": eyes shut at least 0.2 s, long enough to see";
        EXPECT_LE(spell, 14) << "fruit " << i << ": and open again soon after";
    }
    EXPECT_GE(firstBlinks.size(), fruits.size() - 1) << "the fruits blink one by one, not in step";
}

}  // namespace
