/*
 * Reads the pixel at a fruit's centre from the rendered screen to check how its additional colour
 * and alpha change what is drawn.
 */
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/FruitShader.h"
#include "tests/gameplay/InGameFixture.h"

namespace {

class FruitShaderOnScreen : public orchard::testing::InGameFixture {};

/// The colour of the screen pixel at the centre of `fruit`, drawn as the game draws.
std::array<int, 3> CentreColour(const orchard::Fruit& fruit) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(fruit.GetTransform().Position());
    // The frame is rendered again before reading, so the pixel reflects changes made since the
    // last step.
    engine::GetGraphics().RenderFrame();
    const engine::Bitmap pixel = engine::GetGraphics().ReadPixels(engine::Rect{screen.x, screen.y, 1, 1});
    return {pixel.rgba[0], pixel.rgba[1], pixel.rgba[2]};
}

}  // namespace

TEST_F(FruitShaderOnScreen, BrightensTowardsWhiteAndFadesOnlyWhenHandedOver) {
    orchard::Fruit* fruit = Game().CreateFruit(orchard::ObjectPoolKind::Fruit6, {0.0f, -4.0f, 0.0f}, {});
    ASSERT_NE(fruit, nullptr);
    // Without gravity the fruit stays in place while half a second passes, which also lets its
    // pop-in end.
    fruit->Rigid().SetGravityScale(0.0f);
    harness.StepSeconds(0.5);
    const std::array<int, 3> own = CentreColour(*fruit);

    auto* bodyShader = fruit->Body().GetObject().GetComponent<orchard::FruitShader>();
    ASSERT_NE(bodyShader, nullptr);
    bodyShader->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    EXPECT_EQ(CentreColour(*fruit), own) << "nothing changes until the values are handed over";

    fruit->SetAdditionalColor({0.5f, 0.5f, 0.5f, 1.0f});
    const std::array<int, 3> bright = CentreColour(*fruit);
    // Adding half moves a channel half way to white: 100 becomes 100 + 155 / 2 = 177, with 3 steps
    // allowed for rounding.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(bright[c], own[c] + (255 - own[c]) / 2, 3) << "channel " << c;

    fruit->SetAdditionalColor({0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(CentreColour(*fruit), own);

    fruit->SetAlpha(0.0f);
    const std::array<int, 3> hidden = CentreColour(*fruit);
    // Switching the object off gives the bare background at the same pixel as the reference.
    fruit->GetObject().SetActive(false);
    EXPECT_EQ(hidden, CentreColour(*fruit)) << "a fruit at alpha 0 looks like no fruit at all";
}
