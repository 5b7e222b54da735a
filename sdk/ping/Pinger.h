#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/ping/EchoRequests.h"
#include "sdk/ping/EchoSocket.h"
#include "sdk/ping/LoopbackAddress.h"

namespace sdk {

/// The system's ping: ICMP echo requests to addresses of this machine, answered by the replies
/// that come back or by their deadline passing. It never blocks and starts no thread: the caller
/// sends, and polls once a frame on its own thread, where the answers then arrive.
class Pinger {
public:
    /// Sends the echo request `sequence` to `to`, to be answered by `deadline` at the latest; false
    /// (one warning said why) when it could not be sent, and then nothing waits for it. The socket
    /// of the address's family opens on the first request.
    bool Send(const LoopbackAddress& to, std::int32_t sequence, EchoClock::time_point deadline);
    /// The requests answered since the last poll (reachable), then those whose deadline has come
    /// by `now` unanswered (not reachable); each request once.
    [[nodiscard]] std::vector<EchoResult> Poll(EchoClock::time_point now);

    /// Echo requests that went out.
    [[nodiscard]] int EchoesSent() const { return sent_; }
    /// How `family` (AF_INET or AF_INET6) is pinged; `None` until its first request, and when no
    /// socket could be opened.
    [[nodiscard]] EchoSocketKind SocketKind(int family) const;

private:
    /// Where the socket of `family` is kept in `sockets_`: IPv4 first, IPv6 second.
    [[nodiscard]] static std::size_t SlotOf(int family) { return family == AF_INET ? 0 : 1; }

    std::array<std::unique_ptr<EchoSocket>, 2> sockets_;
    EchoRequests pending_;
    int sent_ = 0;
};

}  // namespace sdk
