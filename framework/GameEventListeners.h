#pragma once

#include <cstddef>

#include "engine/events/Event.h"

namespace orchard {

/// The listener list of a game event: the engine's event, invoked newest first.
///
/// An invoke walks the positions from the top of the list down, so a listener added during the
/// invoke lies above the walk and waits for the next one. A listener removed during an invoke
/// leaves a gap that is closed afterwards: nothing shifts under the walk, so a removed listener is
/// not called and no listener is called twice, whichever listeners a handler removes.
template <typename... Args>
class GameEventListeners {
public:
    using ListenerType = engine::Listener<Args...>;

    /// Appends `listener`, duplicates included: one added twice is called twice and must be
    /// removed twice.
    void AddListener(const ListenerType& listener) { listeners_.AddListener(listener); }
    /// Removes the earliest added listener equal to `listener`; does nothing when there is none.
    void RemoveListener(const ListenerType& listener) { listeners_.RemoveListener(listener); }

    template <auto Method, typename Subscriber>
    void AddListener(Subscriber* subscriber) {
        AddListener(ListenerType::template Of<Method>(subscriber));
    }

    template <auto Method, typename Subscriber>
    void RemoveListener(Subscriber* subscriber) {
        RemoveListener(ListenerType::template Of<Method>(subscriber));
    }

    void Invoke(Args... args) { listeners_.InvokeNewestFirst(args...); }

    [[nodiscard]] std::size_t ListenerCount() const { return listeners_.ListenerCount(); }

private:
    engine::Event<Args...> listeners_;
};

}  // namespace orchard
