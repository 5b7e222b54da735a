#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <optional>
#include <string_view>

namespace sdk {

/// An address of this machine itself: IPv4 127.0.0.0/8 or IPv6 ::1. The pinger takes no other
/// kind, so nothing it sends can leave the machine.
class LoopbackAddress {
public:
    /// `host` as a loopback address, written as numbers ("127.0.0.1", "::1"); nullopt for any
    /// other address and for every host name: a name would need a lookup, which may ask a name
    /// server elsewhere, and could name any machine.
    [[nodiscard]] static std::optional<LoopbackAddress> Parse(std::string_view host);

    /// AF_INET or AF_INET6.
    [[nodiscard]] int Family() const { return storage_.ss_family; }
    [[nodiscard]] const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&storage_); }
    [[nodiscard]] socklen_t Length() const;

private:
    LoopbackAddress() = default;

    sockaddr_storage storage_{};
};

}  // namespace sdk
