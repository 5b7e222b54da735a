/*
 * Drives the in-game scene with a simulated finger and stepped frames, and checks that the cat's
 * gaze, head and eyes follow the aim, that its tail flicks and its eyes blink, and that all of
 * this stops in a pause. The helpers look scene objects up by name on each call, so a renamed part
 * is a null dereference here. The checks pair what CatIdle reports with the transforms of the
 * parts on screen.
 */
#include <cmath>
#include <string>

#include "engine/render/Graphics.h"
#include "gameplay/CatIdle.h"
#include "tests/gameplay/InGameFixture.h"

namespace {

using orchard::CatIdle;

class Cat : public orchard::testing::InGameFixture {
protected:
    Cat() : InGameFixture(orchard::testing::ScreenOptions(1080, 1920)) {}

    [[nodiscard]] CatIdle& Idle() { return *harness.Scenes().Find("Cat")->GetComponent<CatIdle>(); }
    [[nodiscard]] engine::Transform& Part(const char* name) { return harness.Scenes().Find(name)->GetTransform(); }
    [[nodiscard]] float HeadTurn() { return Part("CatHead").LocalEulerAngles().z; }

    /// The finger on the drop height, moved to world x over `frames` frames.
    void AimTo(float fromX, float toX, int frames) {
        // Counting from 1 makes the first frame move already and the last land exactly on toX.
        // AimTo(0, 2, 12) moves 1/6 of a unit per frame.
        for (int frame = 1; frame <= frames; ++frame) {
            const float x = fromX + (toX - fromX) * static_cast<float>(frame) / static_cast<float>(frames);
            harness.Input().MoveFinger(0, ScreenOf({x, Game().DropY()}));
            harness.StepFrames(1);
        }
    }

    /// Writes the screen around the cat as it stands now, for a person to look at.
    void ShotOfCat(const std::string& file) {
        const engine::Vector3 cat = Part("CatPicture").Position();
        // Half the side of the picture, so the square is 1.5 times catSize wide and leaves room
        // for a swinging tail.
        const float half = data.tuning.catSize * 0.75f;
        const engine::Vector2 low = ScreenOf({cat.x - half, cat.y - half});
        const engine::Vector2 high = ScreenOf({cat.x + half, cat.y + half});
        EXPECT_TRUE(engine::GetGraphics().SaveFrame(file, engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y})) << file;
    }
};

TEST_F(Cat, LooksTheWayTheAimMovesAndBackAheadOnceItRests) {
    harness.Input().PressFinger(0, ScreenOf({0.0f, Game().DropY()}));
    harness.StepFrames(1);
    // Read with the finger down but not yet moved; both aiming directions are compared with this
    // one value.
    const float eyesRest = Part("CatEyes").LocalPosition().x;

    AimTo(0.0f, 2.0f, 12);
    EXPECT_GT(Idle().Gaze(), 0.5f) << "aiming right";
    EXPECT_LT(HeadTurn(), 0.0f) << "the head turns clockwise, to the right";
    EXPECT_GT(Part("CatEyes").LocalPosition().x, eyesRest);
    ShotOfCat("cat_idle_1.png");

    // The wait must outlast the hold, and the further 0.7 s gives the gaze time to return to
    // within 0.05 of zero.
    harness.StepSeconds(CatIdle::kLookHold + 0.7);
    EXPECT_NEAR(Idle().Gaze(), 0.0f, 0.05f) << "the aim rests: the cat looks ahead again";

    // Four units in 24 frames is the same speed as the first sweep, 1/6 of a unit per frame.
    AimTo(2.0f, -2.0f, 24);
    EXPECT_LT(Idle().Gaze(), -0.5f) << "aiming left";
    EXPECT_GT(HeadTurn(), 0.0f);
    EXPECT_LT(Part("CatEyes").LocalPosition().x, eyesRest);
    ShotOfCat("cat_idle_2.png");
}

TEST_F(Cat, FlicksItsTailAndBlinksOnGameTimeAndStandsStillWhilePaused) {
    float widestFlick = 0.0f;
    int longestShut = 0;
    int shut = 0;
    bool flickShot = false;
    bool blinkShot = false;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        harness.StepFrames(1);
        widestFlick = std::max(widestFlick, std::abs(Idle().TailAngle()));
        // Any open frame sets the run back to 0, so longestShut is the longest unbroken blink and
        // not the sum of several.
        shut = Idle().EyesShut() ? shut + 1 : 0;
        longestShut = std::max(longestShut, shut);
        if (!flickShot && std::abs(Idle().TailAngle()) > 0.6f * CatIdle::kFlickDegrees) {
            ShotOfCat("cat_idle_3.png");
            flickShot = true;
        }
        // The third shut frame in a row is photographed, and the flag keeps later blinks from
        // overwriting the file.
        if (!blinkShot && shut == 3) {
            ShotOfCat("cat_idle_4.png");
            blinkShot = true;
        }
    }
    EXPECT_GT(widestFlick, 0.6f * CatIdle::kFlickDegrees) << "a flick in twelve seconds, beyond the sway";
    EXPECT_GE(longestShut, 9) << "a blink keeps the eyes shut for a visible moment";
    EXPECT_EQ(Part("CatTail").LocalEulerAngles().z, Idle().TailAngle()) << "the tail shows the angle";

    Game().Pause();
    harness.StepFrames(1);
    const float tail = Idle().TailAngle();
    const bool eyes = Idle().EyesShut();
    for (int frame = 0; frame < 6 * 60; ++frame) {
        harness.StepFrames(1);
        // The comparison is exact, so even a slow drift fails. ASSERT ends the test at the first
        // frame that moved instead of repeating the failure up to 360 times.
        ASSERT_EQ(Idle().TailAngle(), tail) << "frame " << frame << " of the pause";
        ASSERT_EQ(Idle().EyesShut(), eyes) << "frame " << frame << " of the pause";
    }
    Game().Resume();
    harness.StepFrames(10);
    EXPECT_NE(Idle().TailAngle(), tail) << "and idles on when the game goes on";
}

}  // namespace
