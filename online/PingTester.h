#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Singleton.h"
#include "online/OnlineSetting.h"
#include "sdk/ping/Pinger.h"

namespace orchard {

/// Tells whether the game service's host can be reached: one ICMP echo request (a ping) per
/// test, answered through a callback. The host is this machine's (`online.json`): any other is
/// refused, so no test ever sends anything off the machine.
class PingTester : public engine::Singleton<PingTester> {
public:
    using Callback = std::function<void(bool reachable, std::int32_t sequence)>;

    /// How long a ping waits for its reply.
    static constexpr std::chrono::milliseconds kTimeout{12000};

    struct Setup {
        /// The game service's host (`online.json` "serviceHost").
        std::string host{OnlineSetting::kDefaultServiceHost};
        /// No network: every test answers false without sending.
        bool offline = false;
        std::chrono::milliseconds timeout = kTimeout;
    };

    explicit PingTester(Setup setup) : setup_(std::move(setup)) {}

    /// Starts one test and returns its sequence number at once; `callback` (which may be empty)
    /// then receives (reachable, that number) exactly once, on the main thread and on a later
    /// frame: true when the reply came back, false after the time-out, offline, for a host that
    /// is not this machine's (one warning) and when the ping cannot be sent (one warning).
    std::int32_t TestPing(Callback callback);

    /// How the pings go out, for a look at what was sent.
    [[nodiscard]] const sdk::Pinger& GetPinger() const { return pinger_; }

protected:
    void Update() override;

private:
    struct Pending {
        Callback callback;
        /// The frame the test began in, which never hears its answer.
        std::int64_t frame;
    };

    /// Marks the test as known to have failed; it is answered from the next frame on.
    void Fail(std::int32_t sequence) { known_.push_back({sequence, false}); }

    Setup setup_;
    sdk::Pinger pinger_;
    /// Pending tests by sequence number. Only the main thread touches them: the pinger is polled
    /// from the frame and starts no thread.
    std::map<std::int32_t, Pending> callbacks_;
    /// Results not answered yet.
    std::vector<sdk::EchoResult> known_;
    std::int32_t sequenceNum_ = 0;
};

}  // namespace orchard
