#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/time/Time.h"
#include "online/Platform.h"
#include "tests/ui/InGamePopupFixture.h"
#include "ui/Popup.h"
#include "ui/PopupKind.h"

namespace orchard::testing {
namespace {

class BackKeyTest : public InGamePopupFixture {
protected:
    /// The key goes down between frames, as the platform hands it over, and the next frame sees it.
    void PressBack() {
        harness.Input().PressBack();
        harness.StepFrames(1);
    }
};

TEST_F(BackKeyTest, DuringPlayItPausesWithTheSettingsAndAgainClosesThemAsTheirCloseButtonDoes) {
    PressBack();
    EXPECT_TRUE(Popups().IsOpenPopup(PopupKind::PopupSettings));
    EXPECT_EQ(engine::GetTime().TimeScale(), 0.0f);
    PressBack();
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupSettings));
    EXPECT_EQ(engine::GetTime().TimeScale(), 1.0f);
    EXPECT_GT(Game().UITouchCount(), 0) << "the key that closed it drops no fruit";
    harness.StepFrames(1);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupSettings)) << "one press, one step";
}

TEST_F(BackKeyTest, ItClosesOnlyThePopupOnTopAndLeavesOneWithoutACloseButtonOpen) {
    Open<Popup>(PopupKind::PopupShop);
    Open<Popup>(PopupKind::PopupAlert);
    PressBack();
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupAlert));
    EXPECT_TRUE(Popups().IsOpenPopup(PopupKind::PopupShop));
    PressBack();
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupShop));

    // The game over is left by restarting, the loading popup by its wait: neither has a close
    // button, so the key neither closes them nor opens the settings over them.
    for (const PopupKind kind : {PopupKind::PopupGameover, PopupKind::PopupLoading}) {
        Open<Popup>(kind);
        PressBack();
        EXPECT_TRUE(Popups().IsOpenPopup(kind)) << static_cast<int>(kind);
        EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupSettings)) << static_cast<int>(kind);
        Popups().ClosePopup(kind);
    }
}

TEST_F(BackKeyTest, ItLeavesTheGameServicesLeaderboardsToTheirOwnClose) {
    Platform::Instance()->ShowAllLeaderboardUI();
    harness.StepFrames(1);
    ASSERT_TRUE(Platform::Instance()->IsLeaderboardShow());
    PressBack();
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupSettings));
    EXPECT_TRUE(Platform::Instance()->IsLeaderboardShow());
}

}  // namespace
}  // namespace orchard::testing
