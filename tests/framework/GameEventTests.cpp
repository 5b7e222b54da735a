/*
 * Pins down the order and the re-entrancy rules of game events. Named subscribers append their
 * name and the invoked value to one shared list, so a single comparison shows who was called, in
 * what order and by which Invoke. A one-shot action lets a subscriber add, remove or invoke from
 * inside its own call. The last two tests cover the separate listener lists of typed and base
 * events, and argument passing.
 */
#include "framework/GameEvents.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using orchard::GameEventInt;
using orchard::GameEventVoid;

namespace {

// A listener that writes down its calls and can act on the event while it is being invoked.
class Subscriber {
public:
    Subscriber(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}

    void Subscribe(GameEventInt& event) { event.AddListener<&Subscriber::OnEvent>(this); }
    void Unsubscribe(GameEventInt& event) { event.RemoveListener<&Subscriber::OnEvent>(this); }

    // Run once, at this listener's next call.
    std::function<void()> onNextCall;

    void OnEvent(std::int32_t value) {
        calls_.push_back(name_ + std::to_string(value));
        // The action is taken out before it runs, so a nested Invoke that reaches this listener
        // again does not repeat it and recurse without end.
        if (auto action = std::exchange(onNextCall, nullptr)) action();
    }

private:
    std::string name_;
    std::vector<std::string>& calls_;
};

// The three subscribers write to the same calls_, which makes its order the order across
// listeners. None is subscribed at the start.
class GameEvent : public testing::Test {
protected:
    GameEventInt event_;
    std::vector<std::string> calls_;
    Subscriber a_{"A", calls_};
    Subscriber b_{"B", calls_};
    Subscriber c_{"C", calls_};
};

}  // namespace

TEST_F(GameEvent, InvokeCallsTheNewestListenerFirst) {
    a_.Subscribe(event_);
    b_.Subscribe(event_);
    c_.Subscribe(event_);
    event_.Invoke(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"C1", "B1", "A1"}));
}

TEST_F(GameEvent, DuplicatesAreCalledEachTimeAndRemovedOneAtATime) {
    a_.Subscribe(event_);
    a_.Subscribe(event_);
    event_.Invoke(1);
    a_.Unsubscribe(event_);
    event_.Invoke(2);
    a_.Unsubscribe(event_);
    event_.Invoke(3);
    EXPECT_EQ(calls_, (std::vector<std::string>{"A1", "A1", "A2"}));
}

// The list A, B, A becomes B, A, and newest first that gives A1, B1. Taking out the later A would
// give B1, A1 instead.
TEST_F(GameEvent, RemovingTakesOutTheEarliestEqualListenerOnly) {
    a_.Subscribe(event_);
    b_.Subscribe(event_);
    a_.Subscribe(event_);
    a_.Unsubscribe(event_);
    event_.Invoke(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"A1", "B1"}));
}

TEST_F(GameEvent, RemovingAListenerNeverAddedChangesNothing) {
    a_.Subscribe(event_);
    b_.Unsubscribe(event_);
    event_.Invoke(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"A1"}));
    EXPECT_EQ(event_.ListenerCount(), 1u);
}

TEST_F(GameEvent, ListenerRemovingItselfLeavesTheOthersCalledOnce) {
    a_.Subscribe(event_);
    b_.Subscribe(event_);
    c_.Subscribe(event_);
    // B leaves in the middle of the pass, after C and before A. The pass must neither skip A nor
    // call C again when the list shrinks.
    b_.onNextCall = [&] { b_.Unsubscribe(event_); };
    event_.Invoke(1);
    event_.Invoke(2);
    EXPECT_EQ(calls_, (std::vector<std::string>{"C1", "B1", "A1", "C2", "A2"}));
}

TEST_F(GameEvent, ListenerRemovingOneNotYetCalledSkipsItAndCallsNobodyTwice) {
    a_.Subscribe(event_);
    b_.Subscribe(event_);
    c_.Subscribe(event_);
    // C runs first and takes out itself and A, so B is the one listener left to call in this pass.
    c_.onNextCall = [&] {
        c_.Unsubscribe(event_);
        a_.Unsubscribe(event_);
    };
    event_.Invoke(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"C1", "B1"}));
    EXPECT_EQ(event_.ListenerCount(), 1u);
}

TEST_F(GameEvent, ListenerAddedDuringInvokeWaitsForTheNextOne) {
    a_.Subscribe(event_);
    // B joins during the first Invoke and is not called by it. In the second it is the newest, so
    // B2 comes before A2.
    a_.onNextCall = [&] { b_.Subscribe(event_); };
    event_.Invoke(1);
    event_.Invoke(2);
    EXPECT_EQ(calls_, (std::vector<std::string>{"A1", "B2", "A2"}));
}

TEST_F(GameEvent, InvokeFromInsideAListenerRunsDepthFirst) {
    a_.Subscribe(event_);
    b_.Subscribe(event_);
    // The inner Invoke(2) runs through B and A before the outer one goes on to A with 1.
    b_.onNextCall = [&] { event_.Invoke(2); };
    event_.Invoke(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"B1", "B2", "A2", "A1"}));
}

TEST_F(GameEvent, TypedEventsKeepTheirListenersApartFromTheBaseList) {
    struct Counter {
        int plain = 0;
        int typed = 0;
        void OnPlain() { ++plain; }
        void OnTyped(std::int32_t) { ++typed; }
    } counter;
    GameEventInt typed;
    // Through the base reference, AddListener and Invoke reach the list without arguments, which
    // typed.Invoke(5) leaves alone.
    orchard::GameEventBase& base = typed;
    base.AddListener<&Counter::OnPlain>(&counter);
    typed.AddListener<&Counter::OnTyped>(&counter);
    typed.Invoke(5);
    EXPECT_EQ(counter.plain, 0);
    EXPECT_EQ(counter.typed, 1);
    base.Invoke();
    EXPECT_EQ(counter.plain, 1);

    GameEventVoid started;
    started.AddListener<&Counter::OnPlain>(&counter);
    started.Invoke();
    EXPECT_EQ(counter.plain, 2);
}

TEST_F(GameEvent, CarriesUpToFourArgumentsInOrder) {
    struct Recorder {
        int a = 0;
        std::string b;
        engine::Vector2 c;
        bool d = false;
        void OnEvent(int first, std::string second, engine::Vector2 third, bool fourth) {
            a = first;
            b = std::move(second);
            c = third;
            d = fourth;
        }
    } recorder;
    orchard::GameEvent<int, std::string, engine::Vector2, bool> event;
    event.AddListener<&Recorder::OnEvent>(&recorder);
    event.Invoke(3, "x", {1.0f, 2.0f}, true);
    EXPECT_EQ(recorder.a, 3);
    EXPECT_EQ(recorder.b, "x");
    EXPECT_EQ(recorder.c, (engine::Vector2{1.0f, 2.0f}));
    EXPECT_TRUE(recorder.d);
}
