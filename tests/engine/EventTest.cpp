/*
 * Checks the order in which an event calls its listeners, above all when they add, remove or
 * invoke from inside a call. The listeners share one journal and write their name and value to it,
 * so a whole sequence of calls can be compared as one list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Event.h"

namespace {

struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    // Needed only by the handlers that change or invoke the event; plain Hear works without it.
    engine::Event<int>* event = nullptr;

    void Hear(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    void HearAndLeave(int value) {
        Hear(value);
        event->RemoveListener<&Listener::HearAndLeave>(this);
    }
    void HearAndRemove(int value);
    // The listener that HearAndRemove takes out and HearAndAddVictim puts in. It has to be set,
    // along with `event`, before either handler runs.
    Listener* victim = nullptr;
    void HearAndAddVictim(int value) {
        Hear(value);
        event->AddListener<&Listener::Hear>(victim);
    }
    void HearAndReinvoke(int value) {
        Hear(value);
        // The test for 1 ends the recursion, since the nested call passes 2.
        if (value == 1) event->Invoke(2);
    }
};

void Listener::HearAndRemove(int value) {
    Hear(value);
    event->RemoveListener<&Listener::Hear>(victim);
}

}  // namespace

TEST(Event, CallsListenersInTheOrderAddedAndRemovesByPair) {
    std::vector<std::string> journal;
    engine::Event<int> event;
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};
    event.AddListener<&Listener::Hear>(&a);
    event.AddListener<&Listener::Hear>(&b);
    event.AddListener<&Listener::Hear>(&a);
    // This pair was never added, so nothing is removed and all three calls below remain.
    event.RemoveListener<&Listener::HearAndLeave>(&a);  // another handler of the same subscriber
    event.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

    journal.clear();
    // Of the order a, b, a the first entry goes, which leaves b before a.
    event.RemoveListener<&Listener::Hear>(&a);
    event.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:2", "a:2"})) << "removal takes the earliest equal listener";
}

TEST(Event, ChangesDuringAnInvokeAreSafe) {
    std::vector<std::string> journal;
    engine::Event<int> event;
    Listener remover{&journal, "remover", &event};
    Listener victim{&journal, "victim"};
    Listener adder{&journal, "adder", &event};
    Listener late{&journal, "late"};
    remover.victim = &victim;
    adder.victim = &late;
    // The remover stands before its victim, so the victim is still waiting for its turn when it is
    // taken out.
    event.AddListener<&Listener::HearAndRemove>(&remover);
    event.AddListener<&Listener::Hear>(&victim);
    event.AddListener<&Listener::HearAndAddVictim>(&adder);
    event.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"remover:1", "adder:1"}))
        << "a listener removed during the invoke is not called; one added is not called yet";
    // Three were added, the victim left and the late one joined, so the count is three again.
    EXPECT_EQ(event.ListenerCount(), 3u);
}

TEST(Event, InvokeFromInsideAListenerRunsDepthFirst) {
    std::vector<std::string> journal;
    engine::Event<int> event;
    Listener first{&journal, "first", &event};
    Listener second{&journal, "second"};
    event.AddListener<&Listener::HearAndReinvoke>(&first);
    event.AddListener<&Listener::Hear>(&second);
    event.Invoke(1);
    // The inner invoke runs through both listeners with 2 before the outer one goes on to the
    // second listener with 1.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:1", "first:2", "second:2", "second:1"}));
}

TEST(Event, ListenerThatRemovesItselfIsCalledOnce) {
    std::vector<std::string> journal;
    engine::Event<int> event;
    Listener leaver{&journal, "leaver", &event};
    Listener stayer{&journal, "stayer"};
    event.AddListener<&Listener::HearAndLeave>(&leaver);
    event.AddListener<&Listener::Hear>(&stayer);
    // The leaver goes while the list is being walked, and the stayer behind it must not be skipped
    // as a result.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"leaver:1", "stayer:1", "stayer:2"}));
}
