/*
 * Runs each test through two stores: callbacks_ holds who is waiting, known_ holds results not
 * handed out yet. TestPing registers the callback before anything can fail, so refusals and real
 * replies take the same path through Update, which answers them from a later frame.
 */
#include "online/PingTester.h"

#include <limits>
#include <utility>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/JsonFile.h"

namespace orchard {

std::int32_t PingTester::TestPing(Callback callback) {
    const std::int32_t sequence = sequenceNum_;
    // Wraps to 0 after the largest value, because signed overflow is undefined.
    sequenceNum_ = sequence == std::numeric_limits<std::int32_t>::max() ? 0 : sequence + 1;
    callbacks_[sequence] = {std::move(callback), engine::GetTime().FrameCount()};
    if (setup_.offline) {
        Fail(sequence);
        return sequence;
    }
    const std::optional<sdk::LoopbackAddress> address = sdk::LoopbackAddress::Parse(setup_.host);
    if (!address) {
        engine::Log::Warning("Ping refused: {0} is no loopback address (127.0.0.0/8 or ::1, written as numbers); nothing is sent off this machine",
                             QuotedForLog(setup_.host));
        Fail(sequence);
        return sequence;
    }
    if (!pinger_.Send(*address, sequence, sdk::EchoClock::now() + setup_.timeout)) Fail(sequence);
    return sequence;
}

void PingTester::Update() {
    const std::vector<sdk::EchoResult> polled = pinger_.Poll(sdk::EchoClock::now());
    known_.insert(known_.end(), polled.begin(), polled.end());
    const std::int64_t frame = engine::GetTime().FrameCount();
    std::vector<sdk::EchoResult> answers;
    // Results for tests begun this frame stay in known_. The rest move to a separate list before
    // any callback runs, since a callback that calls TestPing may append to known_ through Fail
    // and invalidate a loop over it.
    std::erase_if(known_, [&](const sdk::EchoResult& result) {
        const auto pending = callbacks_.find(result.sequence);
        if (pending != callbacks_.end() && pending->second.frame == frame) return false;
        answers.push_back(result);
        return true;
    });
    for (const sdk::EchoResult& answer : answers) {
        const auto pending = callbacks_.find(answer.sequence);
        if (pending == callbacks_.end()) continue;
        // Taken out first: the callback may start another test.
        const Callback callback = std::move(pending->second.callback);
        callbacks_.erase(pending);
        if (callback) callback(answer.reachable, answer.sequence);
    }
}

}  // namespace orchard
