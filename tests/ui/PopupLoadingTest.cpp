/*
 * Checks that the loading popup covers the game without pausing it: its ring turns, game time goes
 * on, and taps on the box or the settings button do nothing until it closes.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "settings/AudioManager.h"
#include "tests/ui/InGamePopupFixture.h"
#include "ui/PopupLoading.h"

namespace orchard::testing {
namespace {

using PopupLoadingTest = InGamePopupFixture;

TEST_F(PopupLoadingTest, TurnsWhileTheGameRunsAndTakesEveryTouch) {
    Open<PopupLoading>(PopupKind::PopupLoading);
    EXPECT_EQ(Game().PauseCount(), 0);
    EXPECT_EQ(engine::GetTime().TimeScale(), 1.0f);

    engine::Transform& ring = Part("PopupLoading", "Ring").GetTransform();
    const double gameTime = engine::GetTime().GameTime();
    const float angle = ring.LocalEulerAngles().z;
    harness.StepFrames(10);
    EXPECT_GT(engine::GetTime().GameTime(), gameTime);
    EXPECT_NE(ring.LocalEulerAngles().z, angle);

    // Neither the box nor the game's buttons hear a touch while it covers them, though the held
    // fruit could be dropped by now.
    harness.StepSeconds(1.0);
    TapAt(0.0f);
    // Gives a drop time to be counted, had the tap got through.
    harness.StepSeconds(1.0);
    EXPECT_EQ(Game().Stats().drops, 0);
    TapOn(*engine::GetScenes().Find("SettingsButton"));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupSettings));

    const int closeSounds = AudioManager::Instance()->PlayCount("close");
    Popups().ClosePopup(PopupKind::PopupLoading);
    // This popup closes without the close sound, so the count must equal the reading taken just
    // before.
    EXPECT_EQ(AudioManager::Instance()->PlayCount("close"), closeSounds);
    EXPECT_EQ(Game().PauseCount(), 0);
    harness.StepSeconds(1.0);
    // The same tap as before now drops the fruit, which shows that the popup was what held it
    // back.
    TapAt(0.0f);
    EXPECT_EQ(Game().Stats().drops, 1);
}

}  // namespace
}  // namespace orchard::testing
