/*
 * Sends pings through one socket per address family, and turns replies and passed deadlines into
 * results that Poll returns.
 */
#include "sdk/ping/Pinger.h"

namespace sdk {

bool Pinger::Send(const LoopbackAddress& to, std::int32_t sequence, EchoClock::time_point deadline) {
    std::unique_ptr<EchoSocket>& socket = sockets_[SlotOf(to.Family())];
    // A socket that failed to open is kept too, so later sends return false without another
    // attempt to open it.
    if (!socket) socket = std::make_unique<EchoSocket>(to.Family());
    if (!socket->Send(to, EchoRequests::WireSequence(sequence))) return false;
    ++sent_;
    pending_.Add(sequence, to.Family(), deadline);
    return true;
}

std::vector<EchoResult> Pinger::Poll(EchoClock::time_point now) {
    std::vector<EchoResult> results;
    if (pending_.Empty()) return results;
    for (const int family : {AF_INET, AF_INET6}) {
        const std::unique_ptr<EchoSocket>& socket = sockets_[SlotOf(family)];
        if (!socket) continue;
        for (const std::uint16_t reply : socket->TakeReplies()) {
            if (const std::optional<std::int32_t> sequence = pending_.Answer(family, reply)) results.push_back({*sequence, true});
        }
    }
    // Expiry runs after the replies are taken, so a reply already received counts as reachable
    // even when this poll comes after its deadline.
    for (const std::int32_t sequence : pending_.Expire(now)) results.push_back({sequence, false});
    return results;
}

EchoSocketKind Pinger::SocketKind(int family) const {
    const std::unique_ptr<EchoSocket>& socket = sockets_[SlotOf(family)];
    return socket ? socket->Kind() : EchoSocketKind::None;
}

}  // namespace sdk
