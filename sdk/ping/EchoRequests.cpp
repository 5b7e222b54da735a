/*
 * Keeps waiting pings in the order added, so a reply takes the first match and expiry reports in
 * that order; both remove what they return.
 */
#include "sdk/ping/EchoRequests.h"

#include <algorithm>

namespace sdk {

void EchoRequests::Add(std::int32_t sequence, int family, EchoClock::time_point deadline) { pending_.push_back({sequence, family, deadline}); }

std::optional<std::int32_t> EchoRequests::Answer(int family, std::uint16_t wireSequence) {
    // Sequences 5 and 65541 share the wire value 5, so the one added first is answered.
    const auto answered = std::ranges::find_if(
        pending_, [&](const Pending& request) { return request.family == family && WireSequence(request.sequence) == wireSequence; });
    if (answered == pending_.end()) return std::nullopt;
    const std::int32_t sequence = answered->sequence;
    pending_.erase(answered);
    return sequence;
}

std::vector<std::int32_t> EchoRequests::Expire(EchoClock::time_point now) {
    std::vector<std::int32_t> expired;
    std::erase_if(pending_, [&](const Pending& request) {
        // A deadline equal to `now` has already come.
        if (request.deadline > now) return false;
        expired.push_back(request.sequence);
        return true;
    });
    return expired;
}

}  // namespace sdk
