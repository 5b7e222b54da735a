#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sdk/ping/LoopbackAddress.h"

namespace sdk {

/// How the system lets this process send ICMP echoes.
enum class EchoSocketKind {
    /// Neither kind of socket could be opened: every ping fails.
    None,
    /// An unprivileged ICMP datagram socket, allowed when the process's group is within
    /// net.ipv4.ping_group_range; the system fills in the identifier and the checksum, and hands
    /// the socket only the replies to its own requests.
    Datagram,
    /// A raw ICMP socket, which needs CAP_NET_RAW (root); it sees every ICMP message of its
    /// family, so replies are told apart by the identifier.
    Raw,
};

/// One ICMP echo socket of one address family, never blocking: requests go out at once and the
/// replies that came in are collected when asked.
class EchoSocket {
public:
    /// Each request carries this many bytes, all `kPayloadByte`; a reply must bring them back.
    static constexpr std::size_t kPayloadSize = 32;
    static constexpr std::uint8_t kPayloadByte = 'a';

    /// Opens a datagram socket of `family` (AF_INET or AF_INET6), or else a raw one; `Kind()` is
    /// `None`, with one warning naming both reasons, when neither may be opened.
    explicit EchoSocket(int family);
    EchoSocket(const EchoSocket&) = delete;
    EchoSocket& operator=(const EchoSocket&) = delete;
    ~EchoSocket();

    [[nodiscard]] EchoSocketKind Kind() const { return kind_; }
    /// Sends one echo request to `to` (of this socket's family) with `wireSequence`; false, with
    /// one warning, when the system refuses it.
    bool Send(const LoopbackAddress& to, std::uint16_t wireSequence);
    /// The wire sequences of the replies to this socket's requests that came in since the last
    /// call, without waiting for more.
    [[nodiscard]] std::vector<std::uint16_t> TakeReplies();

private:
    int family_;
    int descriptor_ = -1;
    EchoSocketKind kind_ = EchoSocketKind::None;
    /// Raw sockets only: the identifier of this socket's requests.
    std::uint16_t identifier_ = 0;
};

}  // namespace sdk
