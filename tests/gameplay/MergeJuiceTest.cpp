/*
 * Checks what a player sees when two fruits merge: the new fruit springing from small to full
 * size, the tinted particle bursts, the score label at the point of contact, and frames saved as
 * PNG files. The fixture's Merge empties the box, stacks two fruits of one kind and steps frames
 * until they are gone, leaving their contact point in a member for the score label test. The free
 * helpers then find the effects by object name among the scene's active objects, so the tests must
 * look soon after a merge, before the effects end.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "effects/ScorePop.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/gameplay/InGameFixture.h"

using orchard::Fruit;
using orchard::FruitKind;

namespace {

// Merge gives up after this many frames, and its expectation then fails because the pair is still
// in the box.
constexpr int kMaxFramesToMerge = 30;

// Relies on the kinds having consecutive values. For the largest kind the result matches no fruit
// in the box, which is how Merge comes to return nullptr.
FruitKind After(FruitKind kind) { return static_cast<FruitKind>(static_cast<int>(kind) + 1); }

/// Active objects of the scene with `name`: the pooled ones in use.
std::vector<engine::Object*> InUse(const char* name) {
    std::vector<engine::Object*> found;
    for (engine::Object* object : engine::GetScenes().Objects()) {
        if (object->Name() == name && object->ActiveInHierarchy()) found.push_back(object);
    }
    return found;
}

/// The pooled bursts of `name` in use (their particles carry the name "Particle" too).
std::vector<engine::Object*> BurstsInUse(const char* name) {
    std::vector<engine::Object*> bursts = InUse(name);
    // Having a ParticleSystem is what tells a burst from a particle. Without this filter the
    // checks for exactly one burst would count the particles as well.
    std::erase_if(bursts, [](const engine::Object* object) { return object->GetComponent<engine::ParticleSystem>() == nullptr; });
    return bursts;
}

/// The tints of a burst's particles.
std::vector<engine::Color> TintsOf(const engine::Object& burst) {
    std::vector<engine::Color> tints;
    for (const engine::Transform* child : burst.GetTransform().Children()) {
        // Children without a SpriteRenderer are passed over, so the result can be shorter than the
        // list of children, or empty.
        if (const auto* renderer = child->GetObject().GetComponent<engine::SpriteRenderer>()) tints.push_back(renderer->GetColor());
    }
    return tints;
}

// Alpha is left out, so two colours that differ in opacity alone count as the same. The tolerance
// absorbs float rounding.
bool SameColour(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

class MergeJuice : public orchard::testing::InGameFixture {
protected:
    /// Two fruits of `kind` made to merge in an empty box; the new fruit (nullptr after two of the
    /// largest kind), with the frame of the merge just run.
    Fruit* Merge(FruitKind kind) {
        // Leftovers must go first, because the search below takes the first fruit of the next kind
        // and could return an old one.
        for (Fruit* fruit : BoxFruits()) Pool().Free(fruit->GetObject());
        contact = StackTwo(kind);
        for (int frame = 0; frame < kMaxFramesToMerge; ++frame) {
            harness.StepFrames(1);
            // Stopping in the very frame of the merge lets a test see the new fruit at the start
            // of its animation.
            if (CountInBox(kind) == 0) break;
        }
        EXPECT_EQ(CountInBox(kind), 0) << "merged";
        for (Fruit* fruit : BoxFruits()) {
            if (fruit->Kind() == After(kind)) return fruit;
        }
        return nullptr;
    }

    /// How large the body shows against its full size: the picture's own scale times what is
    /// between it and the fruit.
    static float ShownScale(const Fruit& fruit) {
        // Dividing by the fruit's own world scale cancels the size of its kind, so 1 means full
        // size for a small fruit and a large one alike.
        return fruit.Body().GetTransform().LossyScale().x / fruit.GetTransform().LossyScale().x;
    }

    [[nodiscard]] engine::Color JuiceOf(FruitKind kind) const { return data.fruits.DataOf(kind).JuiceColor; }

    // Set anew by Merge and read afterwards through ScreenOf.
    engine::Vector2 contact;
};

TEST_F(MergeJuice, TheNewFruitShowsWholeAtOnceThenSpringsPastItsSizeAndSettles) {
    Fruit* merged = Merge(FruitKind::Four);
    ASSERT_NE(merged, nullptr);
    for (const engine::SpriteRenderer* picture : {&merged->Body(), &merged->Face()}) {
        EXPECT_FLOAT_EQ(picture->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(picture->GetColor().a, 1.0f);
    }
    EXPECT_NEAR(ShownScale(*merged), 0.2f, 0.01f) << "it starts small";

    // The peak is sampled after each frame, so it tells an overshoot from a plain growth to 1. The
    // spring also has to be over within these 20 frames.
    float largest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        harness.StepFrames(1);
        largest = std::max(largest, ShownScale(*merged));
        EXPECT_FLOAT_EQ(merged->Body().Alpha(), 1.0f);
    }
    EXPECT_GT(largest, 1.06f) << "it springs past its size";
    EXPECT_LT(largest, 1.25f);
    EXPECT_FLOAT_EQ(ShownScale(*merged), 1.0f) << "and settles on it exactly";
    EXPECT_FLOAT_EQ(merged->Body().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(MergeJuice, ABurstTakesTheMergedKindsJuiceColour) {
    ASSERT_FALSE(SameColour(JuiceOf(FruitKind::One), JuiceOf(FruitKind::Five)));
    // Two kinds with different colours are tried, because a burst with one fixed colour could
    // match at most one of them.
    for (const FruitKind kind : {FruitKind::One, FruitKind::Five}) {
        SCOPED_TRACE(static_cast<int>(kind) + 1);
        // Gives the previous round's effects time to end, since exactly one burst of a name is
        // expected below.
        harness.StepSeconds(1.0);
        Merge(kind);
        const std::vector<engine::Object*> drops = BurstsInUse("Particle2");
        ASSERT_EQ(drops.size(), 1u);
        const std::vector<engine::Color> tints = TintsOf(*drops[0]);
        ASSERT_FALSE(tints.empty());
        for (const engine::Color tint : tints) EXPECT_TRUE(SameColour(tint, JuiceOf(kind)));
        // The sparkles and the puff are lighter: the juice colour washed towards white.
        const std::vector<engine::Object*> sparkles = BurstsInUse("Particle");
        ASSERT_EQ(sparkles.size(), 1u);
        const engine::Color sparkle = TintsOf(*sparkles[0]).front();
        // Mixing with white raises the sum of the channels, and the next check makes sure the mix
        // stops short of pure white.
        EXPECT_GT(sparkle.r + sparkle.g + sparkle.b, JuiceOf(kind).r + JuiceOf(kind).g + JuiceOf(kind).b);
        EXPECT_FALSE(SameColour(sparkle, engine::Color::White()));
    }
}

TEST_F(MergeJuice, APopShowsTheMergesPointsWhereItHappenedAndGoesAfterItsLife) {
    Merge(FruitKind::Three);
    const std::vector<engine::Object*> pops = InUse("ScorePop");
    ASSERT_EQ(pops.size(), 1u);
    const auto& pop = *pops[0]->GetComponent<orchard::ScorePop>();
    // The points are those of the kind that merged, Three, and not of the Four that results.
    EXPECT_EQ(pop.Label().Value(), "+" + std::to_string(data.fruits.DataOf(FruitKind::Three).Score));
    const engine::Vector2 at = pops[0]->GetComponent<engine::RectTransform>()->ScreenCentre();
    const engine::Vector2 expected = ScreenOf(contact);
    EXPECT_NEAR(at.x, expected.x, 1.0f);
    EXPECT_NEAR(at.y, expected.y, 1.0f);

    harness.StepSeconds(pop.Lifetime() * 0.5);
    EXPECT_TRUE(pops[0]->ActiveSelf()) << "still rising";
    // The two steps add up to the lifetime plus 0.05 seconds, just enough to be past its end.
    harness.StepSeconds(pop.Lifetime() * 0.5 + 0.05);
    EXPECT_TRUE(InUse("ScorePop").empty());
}

TEST_F(MergeJuice, WritesPicturesOfMergesForReview) {
    Merge(FruitKind::Five);
    harness.StepFrames(5);
    // No picture is compared with another; the test asks only that the merges happen and the files
    // can be written.
    EXPECT_TRUE(engine::GetGraphics().SaveFrame("merge_pop.png"));
    for (const FruitKind kind : {FruitKind::One, FruitKind::Three, FruitKind::Six}) {
        harness.StepSeconds(1.0);
        Merge(kind);
        harness.StepFrames(4);
        EXPECT_TRUE(engine::GetGraphics().SaveFrame("merge_burst_" + std::to_string(static_cast<int>(kind) + 1) + ".png"));
    }
}

}  // namespace
