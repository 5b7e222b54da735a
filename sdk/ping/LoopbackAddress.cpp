#include "sdk/ping/LoopbackAddress.h"

#include <arpa/inet.h>

#include <string>

namespace sdk {

std::optional<LoopbackAddress> LoopbackAddress::Parse(std::string_view host) {
    // inet_pton takes only the full forms: four decimal parts for IPv4 (no "127.1", no octal or
    // hexadecimal parts), and no zone or port.
    const std::string text(host);
    if (text.find('\0') != std::string::npos) return std::nullopt;
    LoopbackAddress address;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address.storage_);
    if (inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
        if ((ntohl(v4->sin_addr.s_addr) >> 24) != 127) return std::nullopt;
        v4->sin_family = AF_INET;
        return address;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address.storage_);
    if (inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr) == 1) {
        // Only ::1: an IPv4 address mapped into IPv6 would be sent as IPv4, wherever it points.
        if (!IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr)) return std::nullopt;
        v6->sin6_family = AF_INET6;
        return address;
    }
    return std::nullopt;
}

socklen_t LoopbackAddress::Length() const { return Family() == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6); }

}  // namespace sdk
