/*
 * Opens the network status popup in a running game scene and checks what its OK button does in
 * each mode. In mode 0 OK closes the popup and starts a new game, unless that opening was told to
 * keep the game; in mode 1 it asks the application to quit. The visible message is read through
 * the small helpers of the fixture.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "tests/ui/InGamePopupFixture.h"
#include "ui/PopupNetworkStatus.h"

namespace orchard::testing {
namespace {

class PopupNetworkStatusTest : public InGamePopupFixture {
protected:
    static engine::Object& Ok() { return Part("PopupNetworkStatus", "Frame/Ok"); }
    static bool IsOpen() { return Popups().IsOpenPopup(PopupKind::PopupNetworkStatus); }
    static bool ShowsOffline() { return Shows("PopupNetworkStatus", "Frame/Offline"); }
    static bool ShowsOnline() { return Shows("PopupNetworkStatus", "Frame/Online"); }
};

TEST_F(PopupNetworkStatusTest, OkStartsANewGameUnlessTheGameIsKept) {
    harness.StepSeconds(1.0);
    TapAt(0.0f);
    harness.StepSeconds(2.0);
    data.variables.Get<VariableInt>("Score")->SetValue(42);
    // Without a fruit in the box here, the later check for an empty box would pass even if OK
    // reset nothing.
    ASSERT_FALSE(BoxFruits().empty());

    // After a coin claim's video nothing was lost: OK only closes, and only for that showing.
    Open<PopupNetworkStatus>(PopupKind::PopupNetworkStatus).KeepGame();
    TapOn(Ok());
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(BoxFruits().empty());
    EXPECT_EQ(data.variables.Get<VariableInt>("Score")->Value(), 42);

    Open<PopupNetworkStatus>(PopupKind::PopupNetworkStatus);
    EXPECT_TRUE(ShowsOffline());
    EXPECT_FALSE(ShowsOnline());
    TapOn(Ok());
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(BoxFruits().empty());
    EXPECT_EQ(data.variables.Get<VariableInt>("Score")->Value(), 0);
    EXPECT_EQ(Game().PauseCount(), 0);
    EXPECT_FALSE(engine::GetApplication().QuitRequested());
}

TEST_F(PopupNetworkStatusTest, EachModeShowsItsMessageAndAnyOtherChangesNothing) {
    auto& popup = Open<PopupNetworkStatus>(PopupKind::PopupNetworkStatus);
    // The offline message stays although 7 is taken as the mode: had the popup remained in mode 0,
    // the OK below would close it.
    popup.SetMode(7);
    EXPECT_TRUE(ShowsOffline());
    EXPECT_FALSE(ShowsOnline());
    TapOn(Ok());
    EXPECT_TRUE(IsOpen()) << "OK does nothing in a mode of no message";

    popup.SetMode(1);
    EXPECT_FALSE(ShowsOffline());
    EXPECT_TRUE(ShowsOnline());
    TapOn(Ok());
    EXPECT_TRUE(engine::GetApplication().QuitRequested());

    // Opened again, it is back to its first message, whose OK starts a new game.
    Popups().ClosePopup(PopupKind::PopupNetworkStatus);
    // The reference taken at the top is read again after this, so closing and opening must keep
    // the same popup object.
    Open<PopupNetworkStatus>(PopupKind::PopupNetworkStatus);
    EXPECT_EQ(popup.Mode(), 0);
    EXPECT_TRUE(ShowsOffline());
    EXPECT_FALSE(ShowsOnline());
}

}  // namespace
}  // namespace orchard::testing
