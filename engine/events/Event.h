#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/events/Listener.h"

namespace engine {

/// The engine's multicast event: an ordered list of listeners, invoked synchronously in the order
/// they were added.
///
/// Changing the list while it is being invoked is safe: a listener added during an invoke is first
/// called by the next invoke, and a listener removed during an invoke is not called again, not
/// even later in the same pass (its subscriber may be going away). An invoke from inside a
/// listener runs depth first over the list as it stands then.
/// No heap allocation happens except when the list grows.
template <typename... Args>
class Event {
public:
    using ListenerType = Listener<Args...>;

    /// Appends a listener; adding the same one twice makes it called twice.
    void AddListener(const ListenerType& listener) { listeners_.push_back(listener); }

    /// Removes the earliest added listener equal to `listener`; does nothing when there is none.
    void RemoveListener(const ListenerType& listener) {
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            if (listeners_[i] && *listeners_[i] == listener) {
                RemoveAt(i);
                return;
            }
        }
    }

    template <auto Method, typename Subscriber>
    void AddListener(Subscriber* subscriber) {
        AddListener(ListenerType::template Of<Method>(subscriber));
    }

    template <auto Method, typename Subscriber>
    void RemoveListener(Subscriber* subscriber) {
        RemoveListener(ListenerType::template Of<Method>(subscriber));
    }

    void RemoveAllListeners() {
        for (std::size_t i = listeners_.size(); i-- > 0;) RemoveAt(i);
    }

    /// Calls every listener present when the invoke begins, in the order they were added.
    void Invoke(Args... args) {
        const std::size_t count = listeners_.size();
        ++invokeDepth_;
        for (std::size_t i = 0; i < count; ++i) CallAt(i, args...);
        if (--invokeDepth_ == 0 && hasRemovedDuringInvoke_) Compact();
    }

    /// As `Invoke`, but the newest listener first.
    void InvokeNewestFirst(Args... args) {
        ++invokeDepth_;
        for (std::size_t i = listeners_.size(); i-- > 0;) CallAt(i, args...);
        if (--invokeDepth_ == 0 && hasRemovedDuringInvoke_) Compact();
    }

    [[nodiscard]] std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const auto& listener : listeners_) count += listener.has_value();
        return count;
    }

private:
    void CallAt(std::size_t index, Args... args) {
        // Copied out: a listener may add to the list, which can move its storage.
        if (const std::optional<ListenerType> listener = listeners_[index]) (*listener)(args...);
    }

    void RemoveAt(std::size_t index) {
        if (invokeDepth_ > 0) {
            // Positions must stay put while an invoke walks the list; compact afterwards.
            listeners_[index].reset();
            hasRemovedDuringInvoke_ = true;
        } else {
            listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    void Compact() {
        std::erase_if(listeners_, [](const auto& listener) { return !listener.has_value(); });
        hasRemovedDuringInvoke_ = false;
    }

    std::vector<std::optional<ListenerType>> listeners_;
    int invokeDepth_ = 0;
    bool hasRemovedDuringInvoke_ = false;
};

}  // namespace engine
