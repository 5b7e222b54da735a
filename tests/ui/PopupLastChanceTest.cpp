/*
 * Loses the game through the last-chance fixture and checks the offer that opens: when its buttons
 * begin to answer, where each one leads, and how its light and burst move while the game is
 * paused. A second fixture plays on through the ad to the pick and saves pictures of each stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/render/Graphics.h"
#include "engine/time/Time.h"
#include "framework/Variables.h"
#include "tests/gameplay/LastChanceFixture.h"

namespace orchard::testing {
namespace {

engine::Transform& OfferFrame() { return *engine::GetScenes().Find("PopupLastChance")->GetTransform().Find("Frame"); }

TEST_F(LastChance, TheOffersButtonsAnswerOnlyAfterItsFirstSecond) {
    for (const std::string_view button : {"Watch", "NoThanks"}) {
        SCOPED_TRACE(button);
        // Requests add up over both passes, so each pass compares with its own starting count.
        const int requests = ad.Requests();
        LoseTheGame();
        ASSERT_TRUE(IsOpen(PopupKind::PopupLastChance));
        harness.StepSeconds(0.5);
        Press(button);
        EXPECT_TRUE(IsOpen(PopupKind::PopupLastChance));
        EXPECT_EQ(ad.Requests(), requests);
        EXPECT_FALSE(GameOverTimeline().IsPlaying());

        // Together with the first half second this makes 1.1 s, just past the second in which
        // presses are ignored.
        harness.StepSeconds(0.6);
        Press(button);
        EXPECT_FALSE(IsOpen(PopupKind::PopupLastChance));
        EXPECT_EQ(engine::GetTime().TimeScale(), 0.0f) << "the sequence, or the game over, holds the game paused";
        // The comparison adds 1 for Watch and 0 for NoThanks: watching asks for one ad and plays
        // no timeline, declining does the reverse.
        EXPECT_EQ(ad.Requests(), requests + (button == "Watch"));
        EXPECT_EQ(GameOverTimeline().IsPlaying(), button == "NoThanks");

        // The first pass leaves the game paused. It is reset, its pauses are released and two
        // seconds are played so the next button starts from a running game.
        Game().ResetGame();
        Game().ForceResume();
        harness.StepSeconds(2.0);
    }
}

TEST_F(LastChance, TheLightSweepsOnceEveryFourSecondsAndTheBurstTurnsWhilePaused) {
    LoseTheGame();
    auto& light = *OfferFrame().Find("Picture")->Find("LightWindow")->Find("Light")->GetObject().GetComponent<engine::RectTransform>();
    const engine::Transform& burst = *OfferFrame().Find("Watch")->Find("Burst");
    int sweeps = 0;
    float lastX = light.AnchoredPosition().x;
    const float turnedFrom = burst.LocalEulerAngles().z;
    // Nine seconds at 60 frames a second, enough to take in the restarts at 4 s and 8 s but not
    // one at 12 s.
    for (int frame = 0; frame < 9 * 60; ++frame) {
        harness.StepFrames(1);
        const float x = light.AnchoredPosition().x;
        // The light travels towards larger x, so a smaller x than the frame before means it jumped
        // back to start a new sweep.
        sweeps += x < lastX;
        lastX = x;
        // Frame 30 is the 31st step: 31/60 s at 50 degrees a second is about 25.8. Adding 360
        // before fmod keeps the difference positive when the angle wraps below zero.
        if (frame == 30) {
            EXPECT_NEAR(std::fmod(turnedFrom - burst.LocalEulerAngles().z + 360.0f, 360.0f), 25.0f, 1.0f) << "-50 degrees a second";
        }
        if (frame == 150) {
            EXPECT_EQ(x, PopupLastChance::kSweepToX) << "resting where the sweep ended";
        }
    }
    EXPECT_EQ(sweeps, 2) << "starting again at 4 s and at 8 s";
    EXPECT_EQ(engine::GetTime().TimeScale(), 0.0f);
}

/// Screenshots of the offer and of the sequence for a person to look at.
class LastChanceLooks : public LastChance {
protected:
    LastChanceLooks() : LastChance(ScreenOptions(720, 1280)) {}

    static void Shoot(const std::string& name) { EXPECT_TRUE(engine::GetGraphics().SaveFrame("lastchance_" + name + ".png")); }
};

TEST_F(LastChanceLooks, WritesScreenshotsOfTheOfferAndTheSequenceForReview) {
    const float floor = Game().BottomY();
    float x = Game().DropLeftX();
    for (const FruitKind kind : {FruitKind::Six, FruitKind::Four, FruitKind::Eight, FruitKind::Two}) {
        // Each centre sits one radius in from x and one above the floor, and x then moves on by a
        // full diameter, so neighbours just touch.
        FloatFruit(kind, {x + RadiusOf(kind), floor + RadiusOf(kind)});
        x += 2.0f * RadiusOf(kind);
    }
    const Fruit& picked = FloatFruit(FruitKind::Seven, {-1.2f, floor + 2.9f});
    LoseTheGame(FruitKind::Five);
    harness.StepSeconds(0.5);
    auto& language = *data.variables.Get<VariableLanguage>("Language");
    for (const Language each : {Language::English, Language::Arabic, Language::Japanese, Language::German, Language::Russian, Language::Hindi}) {
        language.SetValue(each);
        harness.StepFrames(1);
        Shoot(std::string(NameOf(each)));
    }
    language.SetValue(Language::English);
    WatchToThePick();
    Shoot("pick");
    // The tap goes to the fruit's position at this moment, as it may have moved since it was
    // placed.
    TapBoxAt(picked.GetTransform().LocalPosition().XY());
    harness.StepSeconds(0.8);
    Shoot("whitened");
    harness.StepSeconds(0.4);
    Shoot("shrinking");
}

}  // namespace
}  // namespace orchard::testing
