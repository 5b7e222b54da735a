/*
 * Sorts answers by request id; those that arrive inside `show` get false for now, so the caller
 * must put what `Ask` returns through `IsOwn` again.
 */
#include "gameplay/RewardedAdRequest.h"

#include <utility>

namespace orchard {

std::vector<RewardedAdRequest::HeldAnswer> RewardedAdRequest::Ask(const std::function<int()>& show) {
    held_.clear();
    asking_ = true;
    const int id = show();
    asking_ = false;
    id_ = id;
    return std::exchange(held_, {});
}

bool RewardedAdRequest::IsOwn(Answer answer, int id) {
    if (asking_) {
        held_.push_back({answer, id});
        return false;
    }
    return id_ == id;
}

}  // namespace orchard
