#pragma once

#include "framework/GameEventListeners.h"

namespace orchard {

/// A game event: a shared object through which one part announces something to listeners it does
/// not know. `AddListener`, `RemoveListener` and `Invoke` work on the event's own list; see
/// `GameEventListeners` for the order of calls.
///
/// Every event derives from this base, whose list takes listeners without arguments; the typed
/// events below keep a separate list of their own, and the base's is not used by them.
class GameEventBase : public GameEventListeners<> {
public:
    GameEventBase() = default;
    GameEventBase(const GameEventBase&) = delete;
    GameEventBase& operator=(const GameEventBase&) = delete;
    virtual ~GameEventBase() = default;
};

/// A game event with one to four arguments, or, as `GameEvent<>`, none.
template <typename... Args>
    requires(sizeof...(Args) <= 4)
class GameEvent : public GameEventBase, public GameEventListeners<Args...> {
public:
    using ListenerType = typename GameEventListeners<Args...>::ListenerType;
    using GameEventListeners<Args...>::AddListener;
    using GameEventListeners<Args...>::RemoveListener;
    using GameEventListeners<Args...>::Invoke;
    using GameEventListeners<Args...>::ListenerCount;
};

template <>
class GameEvent<> : public GameEventBase {};

}  // namespace orchard
