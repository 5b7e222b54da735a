#include <string>

#include <gtest/gtest.h>

#include "gameplay/Deadline.h"
#include "tests/common/LogCapture.h"
#include "tests/ui/InGamePopupFixture.h"
#include "ui/PopupReview.h"

namespace orchard::testing {
namespace {

const std::string kStorePage = "https://play.google.com/store/apps/details?id=com.orchardstudio.orcharddrop";

class PopupReviewTest : public InGamePopupFixture {
protected:
    static engine::Object& Button(const char* name) { return Part("PopupReview", std::string("Frame/Buttons/") + name); }
    static bool IsOpen() { return Popups().IsOpenPopup(PopupKind::PopupReview); }

    /// Whether the log told of the store page being opened.
    static bool OpenedStorePage(const LogCapture& log) {
        for (const std::string& line : log.Infos()) {
            if (line.find(kStorePage) != std::string::npos) return true;
        }
        return false;
    }

    /// One game to its end, as the player loses one: a fruit stays wholly above the deadline
    /// with the last chance used, and the game-over sequence runs to the game-over popup.
    void FinishAGame() {
        Game().SetIsLastChanceUsed(true);
        Fruit& fruit = FloatFruit(FruitKind::Two, {0.0f, 0.0f});
        fruit.GetTransform().SetLocalPosition({0.0f, Game().GetDeadline().DeadlineY() + fruit.GetTransform().LocalScale().y + 0.1f, 0.0f});
        const int losses = Game().Stats().losses;
        harness.StepSeconds(3.1);
        ASSERT_EQ(Game().Stats().losses, losses + 1);
        harness.StepSeconds(1.5);
    }

    /// From the end of a game to a new one, as the game-over popup's restart does.
    void StartANewGame() {
        Game().ForceResume();
        Game().ResetGame();
        harness.StepSeconds(1.0);
    }
};

TEST_F(PopupReviewTest, RateOpensTheStorePageAndMarksTheRecordLaterOnlyCloses) {
    struct Case {
        const char* button;
        bool rates;
    };
    for (const Case c : {Case{"Later", false}, Case{"Rate", true}}) {
        Open<PopupReview>(PopupKind::PopupReview);
        LogCapture log;
        TapOn(Button(c.button));
        EXPECT_EQ(OpenedStorePage(log), c.rates) << c.button;
        EXPECT_EQ(data.cloudData.Review, c.rates) << c.button;
        EXPECT_FALSE(IsOpen()) << c.button;
        EXPECT_EQ(Game().PauseCount(), 0);
    }
}

TEST_F(PopupReviewTest, AStorePageThatDoesNotOpenLeavesThePlayerToBeAskedAgain) {
    // As a data folder whose store page is missing or faulty leaves it: no address to open.
    data.storePage = {};
    Boot();
    Open<PopupReview>(PopupKind::PopupReview);
    LogCapture log;
    TapOn(Button("Rate"));
    EXPECT_FALSE(data.cloudData.Review);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_FALSE(IsOpen());
}

TEST_F(PopupReviewTest, AsksAfterTheThirdSixthAndNinthFinishedGameOnly) {
    struct Case {
        int finishedBefore;
        bool reviewed;
        bool asks;
    };
    const Case cases[] = {{0, false, false}, {1, false, false}, {2, false, true}, {3, false, false}, {5, false, true},
                          {8, false, true},  {11, false, false}, {2, true, false}};
    for (const Case c : cases) {
        data.cloudData.ClearCount = c.finishedBefore;
        data.cloudData.Review = c.reviewed;
        FinishAGame();
        EXPECT_EQ(data.cloudData.ClearCount, c.finishedBefore + 1);
        EXPECT_EQ(IsOpen(), c.asks) << "after game " << c.finishedBefore + 1 << (c.reviewed ? ", reviewed" : "");
        StartANewGame();
    }
}

TEST_F(PopupReviewTest, LaterAsksAgainAtTheNextCountAndRatingNever) {
    data.cloudData.ClearCount = 2;
    FinishAGame();
    ASSERT_TRUE(IsOpen());
    TapOn(Button("Later"));
    StartANewGame();
    data.cloudData.ClearCount = 5;
    FinishAGame();
    ASSERT_TRUE(IsOpen());
    TapOn(Button("Rate"));
    StartANewGame();
    data.cloudData.ClearCount = 8;
    FinishAGame();
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace orchard::testing
