#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace sdk {

using EchoClock = std::chrono::steady_clock;

/// How one ping ended.
struct EchoResult {
    std::int32_t sequence = 0;
    bool reachable = false;

    friend bool operator==(const EchoResult&, const EchoResult&) = default;
};

/// The pings sent and not yet answered, each with the moment it gives up. An echo carries only
/// the low 16 bits of a sequence number (`WireSequence`); a reply answers the oldest request
/// waiting on its socket's family with those bits.
class EchoRequests {
public:
    [[nodiscard]] static std::uint16_t WireSequence(std::int32_t sequence) { return static_cast<std::uint16_t>(sequence); }

    void Add(std::int32_t sequence, int family, EchoClock::time_point deadline);
    /// The request that a reply on `family` with `wireSequence` answers, no longer waiting;
    /// nullopt when none waits for it (it timed out, or the reply is not to us).
    [[nodiscard]] std::optional<std::int32_t> Answer(int family, std::uint16_t wireSequence);
    /// The requests whose deadline has come by `now`, no longer waiting, in the order sent.
    [[nodiscard]] std::vector<std::int32_t> Expire(EchoClock::time_point now);
    [[nodiscard]] bool Empty() const { return pending_.empty(); }

private:
    struct Pending {
        std::int32_t sequence;
        int family;
        EchoClock::time_point deadline;
    };

    /// In the order sent.
    std::vector<Pending> pending_;
};

}  // namespace sdk
