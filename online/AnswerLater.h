#pragma once

#include <functional>
#include <utility>

namespace orchard {

/// Runs what it is handed on a later frame, as every backend answers.
using Later = std::function<void(std::function<void()>)>;

/// Calls `callback(args...)` through `later`; an empty callback is not called.
template <typename Callback, typename... Args>
void AnswerLater(const Later& later, Callback callback, Args... args) {
    later([callback = std::move(callback), ... args = std::move(args)] {
        if (callback) callback(args...);
    });
}

}  // namespace orchard
