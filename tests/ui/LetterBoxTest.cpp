#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/gameplay/InGameFixture.h"
#include "ui/LetterBox.h"

namespace {

class LetterBoxFixture : public orchard::testing::InGameFixture {
protected:
    static engine::Vector2 BarAt(const char* name) {
        return engine::GetScenes().Find(name)->GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
    static orchard::LetterBox& Bars() { return *engine::GetScenes().Find("LetterBox")->GetComponent<orchard::LetterBox>(); }
};

}  // namespace

TEST_F(LetterBoxFixture, BarsRestOffScreenAndWaitForTheLastChanceSequence) {
    EXPECT_EQ(BarAt("TopBar"), (engine::Vector2{0.0f, orchard::LetterBox::kTopRestY}));
    EXPECT_EQ(BarAt("BottomBar"), (engine::Vector2{0.0f, orchard::LetterBox::kBottomRestY}));
    ASSERT_FALSE(Game().LastChanceSequenceFlag());
    Bars().LetterboxIn(0.5f, std::nullopt);
    harness.StepSeconds(1.0);
    EXPECT_EQ(BarAt("TopBar"), (engine::Vector2{0.0f, orchard::LetterBox::kTopRestY})) << "no slide outside the sequence";
    EXPECT_EQ(BarAt("BottomBar"), (engine::Vector2{0.0f, orchard::LetterBox::kBottomRestY}));
}
