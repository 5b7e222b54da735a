/*
 * Checks when a variable raises its change events and what listeners see at that moment. SetValue
 * compares, stores, then raises the typed event and after it the untyped one. ForcedUpdate raises
 * both without a change, and MakeLive restores the initial value without raising either. Watchers
 * log each call together with the value held, so the tests can compare whole sequences. The boxed
 * write goes through the same steps but first insists on the exact type.
 */
#include "framework/Variables.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/LogCapture.h"

using orchard::BoxedValue;
using orchard::VariableDouble;
using orchard::VariableFloat;
using orchard::VariableInt;

namespace {

// Watches an int variable the way components do, and writes down every call in order, with the
// value the variable holds at that moment.
class Watcher {
public:
    // Both events keep a pointer to this watcher until the destructor removes it, so the variable
    // has to outlive the watcher.
    Watcher(VariableInt& variable, std::string name, std::vector<std::string>& calls)
        : variable_(variable), name_(std::move(name)), calls_(calls) {
        variable_.OnValueChanged().AddListener<&Watcher::OnChanged>(this);
        variable_.OnBoxedValueChanged().AddListener<&Watcher::OnBoxedChanged>(this);
    }
    ~Watcher() {
        variable_.OnValueChanged().RemoveListener<&Watcher::OnChanged>(this);
        variable_.OnBoxedValueChanged().RemoveListener<&Watcher::OnBoxedChanged>(this);
    }

    // When set, the first notification of `trigger` writes `reply` back into the variable.
    void ReplyTo(int trigger, int reply) {
        trigger_ = trigger;
        reply_ = reply;
    }

private:
    void OnChanged(std::int32_t value) {
        calls_.push_back(name_ + " typed " + std::to_string(value) + " holds " + std::to_string(variable_.Value()));
        if (trigger_ && *trigger_ == value) {
            // Cleared before the write, so the nested notification does not answer again.
            trigger_.reset();
            variable_.SetValue(reply_);
        }
    }
    void OnBoxedChanged() { calls_.push_back(name_ + " boxed holds " + variable_.BoxedValue().Text()); }

    VariableInt& variable_;
    std::string name_;
    std::vector<std::string>& calls_;
    std::optional<int> trigger_;
    int reply_ = 0;
};

class Variable : public testing::Test {
protected:
    // 7 is both the current and the initial value.
    VariableInt score_{7};
    std::vector<std::string> calls_;
};

}  // namespace

TEST_F(Variable, WritingSameValueRaisesNothing) {
    Watcher watcher(score_, "hud", calls_);
    score_.SetValue(7);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(Variable, WritingNewValueRaisesTypedThenUntypedEventOnceAfterStoringIt) {
    Watcher watcher(score_, "hud", calls_);
    score_.SetValue(10);
    EXPECT_EQ(calls_, (std::vector<std::string>{"hud typed 10 holds 10", "hud boxed holds 10"}));
}

// These listeners run oldest first. Writing 1 calls first, which writes 2 at once; that inner
// write serves both typed and both boxed listeners before the outer one goes on. So second hears 2
// and then the older 1, while the variable already holds 2, and the boxed event is raised twice. A
// listener that needs the current value should read the variable and not its argument.
TEST_F(Variable, ListenerWritingAgainIsServedDepthFirstWhileLaterListenersGetTheFirstValue) {
    Watcher first(score_, "first", calls_);
    Watcher second(score_, "second", calls_);
    first.ReplyTo(1, 2);
    score_.SetValue(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{
                          "first typed 1 holds 1",
                          "first typed 2 holds 2",
                          "second typed 2 holds 2",
                          "first boxed holds 2",
                          "second boxed holds 2",
                          "second typed 1 holds 2",
                          "first boxed holds 2",
                          "second boxed holds 2",
                      }));
    EXPECT_EQ(score_.Value(), 2);
}

TEST_F(Variable, ForcedUpdateRaisesBothEventsWithoutAChange) {
    Watcher watcher(score_, "hud", calls_);
    score_.ForcedUpdate();
    EXPECT_EQ(calls_, (std::vector<std::string>{"hud typed 7 holds 7", "hud boxed holds 7"}));
}

TEST_F(Variable, BecomingLiveRestoresTheInitialValueSilently) {
    // Written before the watcher exists, so a call in the list could come from MakeLive alone.
    score_.SetValue(99);
    Watcher watcher(score_, "hud", calls_);
    score_.MakeLive();
    EXPECT_EQ(score_.Value(), 7);
    EXPECT_EQ(score_.InitialValue(), 7);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(Variable, BoxedWriteOfItsOwnTypeStoresAndNotifies) {
    Watcher watcher(score_, "hud", calls_);
    // The box has to hold exactly a 32-bit integer, hence the explicit type.
    EXPECT_TRUE(score_.SetBoxedValue(std::int32_t{12}));
    EXPECT_EQ(score_.Value(), 12);
    EXPECT_EQ(calls_, (std::vector<std::string>{"hud typed 12 holds 12", "hud boxed holds 12"}));
}

TEST_F(Variable, BoxedWriteOfAnotherTypeStoresNothingRaisesNothingAndLogsOneLine) {
    Watcher watcher(score_, "hud", calls_);
    // The 64-bit 12 would fit, and "12" could be parsed, but no conversion is tried. The last box
    // is empty.
    for (const BoxedValue& wrong : {BoxedValue(std::int64_t{12}), BoxedValue("12"), BoxedValue(true), BoxedValue()}) {
        orchard::testing::LogCapture log;
        EXPECT_FALSE(score_.SetBoxedValue(wrong)) << wrong.TypeName();
        ASSERT_EQ(log.Errors().size(), 1u) << wrong.TypeName();
        EXPECT_NE(log.Errors()[0].find("Invalid conversion"), std::string::npos) << log.Errors()[0];
    }
    EXPECT_EQ(score_.Value(), 7);
    EXPECT_TRUE(calls_.empty());
}

// NaN compares unequal to itself, so a plain comparison would raise an event at each write of NaN
// over NaN.
TEST_F(Variable, NaNOverNaNIsNoChange) {
    VariableFloat single(std::numeric_limits<float>::quiet_NaN());
    VariableDouble twice(std::nan(""));
    int changes = 0;
    struct Counter {
        int* changes;
        void OnChanged() { ++*changes; }
    } counter{&changes};
    single.OnBoxedValueChanged().AddListener<&Counter::OnChanged>(&counter);
    twice.OnBoxedValueChanged().AddListener<&Counter::OnChanged>(&counter);

    single.SetValue(std::numeric_limits<float>::quiet_NaN());
    // The sign differs here, and it still counts as no change.
    twice.SetValue(-std::nan(""));
    EXPECT_EQ(changes, 0);

    // Leaving NaN for a number is a change, one for each variable, which makes two.
    single.SetValue(1.0f);
    twice.SetValue(1.0);
    EXPECT_EQ(changes, 2);
}
