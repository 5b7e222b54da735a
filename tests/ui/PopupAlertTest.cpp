/*
 * Opens the alert over the running game, taps one of its buttons and compares what the caller's
 * listeners counted. Ask opens the popup, fills in its text, picks question or message and
 * subscribes an Answers, whose counters the test reads after the tap. The popup's open state and
 * the game's pause count show that each showing also ends properly.
 */
#include <gtest/gtest.h>

#include "settings/LocalizedString.h"
#include "tests/common/LogCapture.h"
#include "tests/ui/InGamePopupFixture.h"
#include "ui/PopupAlert.h"

namespace orchard::testing {
namespace {

/// Counts the answers a caller of the alert hears.
struct Answers {
    int yes = 0;
    int no = 0;
    int closed = 0;
    void Yes() { ++yes; }
    void No() { ++no; }
    void Closed() { ++closed; }

    // The alert is given this object's address, so an Answers must stay where it is and outlive
    // the showing it listens to.
    void Listen(PopupAlert& alert) {
        alert.OnYesButtonClick().AddListener<&Answers::Yes>(this);
        alert.OnNoButtonClick().AddListener<&Answers::No>(this);
        alert.OnCloseButtonClick().AddListener<&Answers::Closed>(this);
    }
};

class PopupAlertTest : public InGamePopupFixture {
protected:
    /// The alert as a caller opens it: a question or a message, with the caller listening.
    PopupAlert& Ask(bool question, Answers& answers) {
        PopupAlert& alert = Open<PopupAlert>(PopupKind::PopupAlert);
        alert.SetText("Buy skin", "Buy this skin for 500 coins?");
        // True gives the yes and no pair, false gives OK and close. The text stays the same either
        // way.
        alert.SetNoButton(question);
        answers.Listen(alert);
        return alert;
    }

    static engine::Object& Button(const char* name) { return Part("PopupAlert", std::string("Frame/") + name); }
    static bool IsOpen() { return Popups().IsOpenPopup(PopupKind::PopupAlert); }
};

TEST_F(PopupAlertTest, AMessageShowsOkAndCloseAndEitherClosesIt) {
    struct Case {
        const char* button;
        int yes;
        int closed;
    };
    // Both passes use the same alert, one after the other. Tapping OK on a message is heard as
    // yes, so that case expects yes 1 and closed 0, while close expects 0 and 1.
    for (const Case c : {Case{"Ok", 1, 0}, Case{"Close", 0, 1}}) {
        Answers answers;
        Ask(false, answers);
        EXPECT_TRUE(Shows("PopupAlert", "Frame/Ok"));
        EXPECT_TRUE(Shows("PopupAlert", "Frame/Close"));
        EXPECT_FALSE(Shows("PopupAlert", "Frame/No"));
        EXPECT_EQ(TextOf(Part("PopupAlert", "Frame/Ok/Label")), Row("alert_ok"));
        EXPECT_EQ(TextOf(Part("PopupAlert", "Frame/Ribbon/Title")), "Buy skin");
        EXPECT_EQ(TextOf(Part("PopupAlert", "Frame/Message")), "Buy this skin for 500 coins?");
        EXPECT_EQ(Game().PauseCount(), 1);

        TapOn(Button(c.button));
        EXPECT_FALSE(IsOpen()) << c.button;
        EXPECT_EQ(answers.yes, c.yes) << c.button;
        EXPECT_EQ(answers.closed, c.closed) << c.button;
        EXPECT_EQ(Game().PauseCount(), 0);
    }
}

TEST_F(PopupAlertTest, AQuestionShowsYesAndNoAndNoIsNotYes) {
    Answers answers;
    Ask(true, answers);
    EXPECT_TRUE(Shows("PopupAlert", "Frame/No"));
    EXPECT_FALSE(Shows("PopupAlert", "Frame/Close"));
    EXPECT_EQ(TextOf(Part("PopupAlert", "Frame/Ok/Label")), Row("alert_yes"));
    // Side by side, yes where the row ends.
    const float yesX = Button("Ok").GetComponent<engine::RectTransform>()->ScreenCentre().x;
    // Centres are compared on the screen, so the check does not depend on how the buttons are
    // anchored in the frame.
    const float noX = Button("No").GetComponent<engine::RectTransform>()->ScreenCentre().x;
    EXPECT_GT(yesX, noX);

    TapOn(Button("No"));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(answers.no, 1);
    EXPECT_EQ(answers.yes, 0);
}

TEST_F(PopupAlertTest, ListenersHearOneShowingOnly) {
    Answers first;
    Ask(true, first);
    TapOn(Button("Ok"));
    EXPECT_EQ(first.yes, 1);

    // The next caller's alert: the first one's listener must not buy again.
    Answers second;
    // The first Answers is still alive here, so a listener left over from its showing would push
    // first.yes to 2 on the next tap.
    Ask(true, second);
    TapOn(Button("Ok"));
    EXPECT_EQ(first.yes, 1);
    EXPECT_EQ(second.yes, 1);

    // Closed without an answer, the listener is still let go of.
    Answers unanswered;
    Ask(false, unanswered);
    TapOn(Button("Close"));
    Answers last;
    Ask(false, last);
    TapOn(Button("Ok"));
    // Close was tapped on that showing and OK on the next, so a yes counted here could only come
    // from a listener that was kept.
    EXPECT_EQ(unanswered.yes, 0);
    EXPECT_EQ(last.yes, 1);
}

TEST_F(PopupAlertTest, TheShopsTemplatesAreRowsOfItsTable) {
    const PopupAlert& alert = *dynamic_cast<PopupAlert*>(Popups().GetPopup(PopupKind::PopupAlert));
    // Capturing starts before the templates are parsed, so a warning from any of the five lookups
    // is caught as well as an empty text.
    LogCapture log;
    for (const std::string* message : {&alert.ShopBuyTitle(), &alert.ShopBuyText(), &alert.ShopNotEnoughCoinText(), &alert.ShopInvalidProductText(),
                                        &alert.ShopAlreadyOwnedText()}) {
        EXPECT_FALSE(LocalizedString::Parse(alert.Table(), *message).empty()) << *message;
    }
    EXPECT_TRUE(log.Warnings().empty());
}

}  // namespace
}  // namespace orchard::testing
