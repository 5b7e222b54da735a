#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/events/Listener.h"

namespace orchard {

/// The listener list of a game event, called newest first.
///
/// An invoke walks the positions from the top of the list down and calls whatever listener stands
/// at each position when the walk reaches it, so a listener added during the invoke lies above the
/// walk and waits for the next one. A listener removed during an invoke leaves a gap that is closed
/// after the outermost invoke: nothing shifts under the walk, so a removed listener is not called
/// and no listener is called twice, whichever listeners a handler removes.
template <typename... Args>
class GameEventListeners {
public:
    using ListenerType = engine::Listener<Args...>;

    /// Appends `listener`, duplicates included: one added twice is called twice and must be
    /// removed twice.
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

    void Invoke(Args... args) {
        ++invokeDepth_;
        for (std::size_t i = listeners_.size(); i-- > 0;) {
            // Copied out: a listener may add to the list, which can move its storage.
            if (const std::optional<ListenerType> listener = listeners_[i]) (*listener)(args...);
        }
        if (--invokeDepth_ == 0 && hasGaps_) CloseGaps();
    }

    [[nodiscard]] std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const auto& listener : listeners_) count += listener.has_value();
        return count;
    }

private:
    void RemoveAt(std::size_t index) {
        if (invokeDepth_ > 0) {
            listeners_[index].reset();
            hasGaps_ = true;
        } else {
            listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    void CloseGaps() {
        std::erase_if(listeners_, [](const auto& listener) { return !listener.has_value(); });
        hasGaps_ = false;
    }

    std::vector<std::optional<ListenerType>> listeners_;
    int invokeDepth_ = 0;
    bool hasGaps_ = false;
};

}  // namespace orchard
