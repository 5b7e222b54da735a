#include "sdk/ping/EchoSocket.h"

#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/log/Log.h"

namespace sdk {

namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kLargestMessage = 1500;

int Protocol(int family) { return family == AF_INET ? static_cast<int>(IPPROTO_ICMP) : static_cast<int>(IPPROTO_ICMPV6); }
std::uint8_t RequestType(int family) { return family == AF_INET ? ICMP_ECHO : ICMP6_ECHO_REQUEST; }
std::uint8_t ReplyType(int family) { return family == AF_INET ? ICMP_ECHOREPLY : ICMP6_ECHO_REPLY; }

/// The Internet checksum (RFC 1071) of an ICMPv4 message whose checksum field is 0. The system
/// makes it for datagram sockets and for every ICMPv6 socket; a raw IPv4 socket sends it as given.
std::uint16_t Checksum(const std::uint8_t* bytes, std::size_t size) {
    static_assert((kHeaderSize + EchoSocket::kPayloadSize) % 2 == 0, "an echo request is whole 16-bit words");
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < size; at += 2) sum += static_cast<std::uint32_t>(bytes[at] << 8 | bytes[at + 1]);
    while (sum >> 16 != 0) sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

std::uint16_t ReadBigEndian(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] << 8 | at[1]); }

void WriteBigEndian(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 8);
    at[1] = static_cast<std::uint8_t>(value);
}

/// Raw sockets of this process tell their replies apart from each other's and from other
/// programs' pings by identifier.
std::uint16_t NextIdentifier() {
    static std::atomic<std::uint32_t> opened{0};
    // Spread apart, so that the sockets of processes with neighbouring ids do not share one.
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(getpid()) + opened.fetch_add(1) * 0x9e37u);
}

}  // namespace

EchoSocket::EchoSocket(int family) : family_(family) {
    descriptor_ = socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, Protocol(family));
    if (descriptor_ >= 0) {
        kind_ = EchoSocketKind::Datagram;
        return;
    }
    const std::string datagramReason = std::strerror(errno);
    descriptor_ = socket(family, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, Protocol(family));
    if (descriptor_ >= 0) {
        kind_ = EchoSocketKind::Raw;
        identifier_ = NextIdentifier();
        return;
    }
    engine::Log::Warning("Cannot ping over {0}: neither an ICMP datagram socket ({1}; see net.ipv4.ping_group_range) nor a raw one ({2}) may be opened",
                         family == AF_INET ? "IPv4" : "IPv6", datagramReason, std::string(std::strerror(errno)));
}

EchoSocket::~EchoSocket() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool EchoSocket::Send(const LoopbackAddress& to, std::uint16_t wireSequence) {
    if (kind_ == EchoSocketKind::None || to.Family() != family_) return false;
    std::array<std::uint8_t, kHeaderSize + kPayloadSize> message{};
    message[0] = RequestType(family_);
    WriteBigEndian(&message[4], identifier_);
    WriteBigEndian(&message[6], wireSequence);
    std::fill(message.begin() + kHeaderSize, message.end(), kPayloadByte);
    if (family_ == AF_INET && kind_ == EchoSocketKind::Raw) WriteBigEndian(&message[2], Checksum(message.data(), message.size()));
    if (sendto(descriptor_, message.data(), message.size(), 0, to.Address(), to.Length()) != static_cast<ssize_t>(message.size())) {
        engine::Log::Warning("Cannot send a ping: {0}", std::strerror(errno));
        return false;
    }
    return true;
}

std::vector<std::uint16_t> EchoSocket::TakeReplies() {
    std::vector<std::uint16_t> replies;
    if (kind_ == EchoSocketKind::None) return replies;
    std::array<std::uint8_t, kLargestMessage> buffer{};
    for (;;) {
        const ssize_t received = recv(descriptor_, buffer.data(), buffer.size(), 0);
        // Nothing more has come (EAGAIN), or an error report of the network that names no request:
        // the request it concerns times out.
        if (received < 0) break;
        std::size_t start = 0;
        // A raw IPv4 socket gets the IP header too; every other kind starts at the ICMP header.
        if (family_ == AF_INET && kind_ == EchoSocketKind::Raw) start = static_cast<std::size_t>(buffer[0] & 0x0f) * 4;
        const std::size_t size = static_cast<std::size_t>(received);
        if (size < start + kHeaderSize + kPayloadSize) continue;
        const std::uint8_t* icmp = buffer.data() + start;
        // A raw socket also sees its own requests on the loopback, and other programs' echoes.
        if (icmp[0] != ReplyType(family_) || icmp[1] != 0) continue;
        if (kind_ == EchoSocketKind::Raw && ReadBigEndian(icmp + 4) != identifier_) continue;
        const std::uint8_t* payload = icmp + kHeaderSize;
        if (!std::all_of(payload, payload + kPayloadSize, [](std::uint8_t byte) { return byte == kPayloadByte; })) continue;
        replies.push_back(ReadBigEndian(icmp + 6));
    }
    return replies;
}

}  // namespace sdk
