/*
 * Checks the connectivity tester from its public call down to the table of waiting requests. The
 * fixture spawns a tester on a headless engine, Start records what its callback hears in a Heard,
 * and WaitFor steps frames until the answers are in. Real pings go only to loopback addresses and
 * are skipped where the machine cannot send them. The offline and refused-host tests need no
 * network, and the last two tests drive the address parser and the request table directly, without
 * an engine.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "online/PingTester.h"
#include "sdk/ping/EchoRequests.h"
#include "sdk/ping/LoopbackAddress.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LogCapture.h"

namespace orchard::testing {
namespace {

const char* NameOf(sdk::EchoSocketKind kind) {
    switch (kind) {
        case sdk::EchoSocketKind::Datagram: return "an ICMP datagram socket";
        case sdk::EchoSocketKind::Raw: return "a raw ICMP socket";
        case sdk::EchoSocketKind::None: break;
    }
    return "no socket";
}

/// What one test's callback heard.
struct Heard {
    int calls = 0;
    bool reachable = false;
    std::int32_t sequence = -1;
};

/// Starts a test whose callback writes into `heard`.
std::int32_t Start(PingTester& tester, Heard& heard) {
    return tester.TestPing([&heard](bool reachable, std::int32_t sequence) {
        ++heard.calls;
        heard.reachable = reachable;
        heard.sequence = sequence;
    });
}

/// A connectivity check of its own on a headless engine.
class PingTesterTest : public ::testing::Test {
protected:
    PingTester& Tester(PingTester::Setup setup) { return harness.Spawn<PingTester>("PingTester", std::move(setup)); }

    /// Steps frames until every one of `tests` has been answered; every test is answered by its
    /// time-out at the latest, which bounds the wait.
    void WaitFor(const std::vector<const Heard*>& tests) {
        // The limit is real time rather than a number of frames, because a headless frame can pass
        // much faster than a reply arrives. If it runs out, the assertion below reports the
        // missing answer instead of hanging.
        const auto givenUp = std::chrono::steady_clock::now() + 2 * PingTester::kTimeout;
        const auto answered = [&] { return std::ranges::all_of(tests, [](const Heard* heard) { return heard->calls > 0; }); };
        while (!answered() && std::chrono::steady_clock::now() < givenUp) harness.StepFrames(1);
        ASSERT_TRUE(answered());
    }

    EngineHarness harness;
};

struct LoopbackCase {
    const char* host;
    int family;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the host as the parameter
// instead of the struct's raw bytes.
void PrintTo(const LoopbackCase& loopback, std::ostream* out) { *out << loopback.host; }

class PingOfThisMachine : public PingTesterTest, public ::testing::WithParamInterface<LoopbackCase> {};

TEST_P(PingOfThisMachine, AnswersReachable) {
    PingTester& tester = Tester({GetParam().host});
    Heard heard;
    const std::int32_t sequence = Start(tester, heard);
    const sdk::EchoSocketKind kind = tester.GetPinger().SocketKind(GetParam().family);
    std::cout << "Pinging " << GetParam().host << " through " << NameOf(kind) << "\n";
    if (kind == sdk::EchoSocketKind::None) {
        GTEST_SKIP() << "this machine lets the process open neither an ICMP datagram socket (net.ipv4.ping_group_range) nor a raw one "
                        "(CAP_NET_RAW), so nothing can be pinged here";
    }
    // Having an IPv6 socket does not mean ::1 can be reached, so a run that sent no echo is
    // skipped. For IPv4 there is no such excuse: an unsent echo goes on to fail the checks below.
    if (GetParam().family == AF_INET6 && tester.GetPinger().EchoesSent() == 0) GTEST_SKIP() << "this machine has no IPv6 loopback";
    WaitFor({&heard});
    EXPECT_EQ(heard.calls, 1);
    EXPECT_TRUE(heard.reachable);
    EXPECT_EQ(heard.sequence, sequence);
}

INSTANTIATE_TEST_SUITE_P(Loopback, PingOfThisMachine,
                         ::testing::Values(LoopbackCase{"127.0.0.1", AF_INET}, LoopbackCase{"127.31.4.2", AF_INET}, LoopbackCase{"::1", AF_INET6}));

TEST_F(PingTesterTest, TestsBackToBackTakeTheNextNumbersAndEachHearsItsOwn) {
    PingTester& tester = Tester({});
    Heard first;
    Heard second;
    const std::int32_t n = Start(tester, first);
    const std::int32_t next = Start(tester, second);
    EXPECT_EQ(next, n + 1);
    // No frame has been stepped since the two calls, so a caller can store the returned number
    // before its callback uses it.
    EXPECT_EQ(first.calls + second.calls, 0) << "never answered inside the call";
    WaitFor({&first, &second});
    EXPECT_EQ(first.sequence, n);
    EXPECT_EQ(second.sequence, n + 1);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
}

TEST_F(PingTesterTest, OfflineAnswersUnreachableOnTheNextFrameWithoutSending) {
    PingTester& tester = Tester({.offline = true});
    Heard heard;
    const std::int32_t sequence = Start(tester, heard);
    EXPECT_EQ(heard.calls, 0);
    harness.StepFrames(1);
    EXPECT_EQ(heard.calls, 1);
    EXPECT_FALSE(heard.reachable);
    EXPECT_EQ(heard.sequence, sequence);
    EXPECT_EQ(tester.GetPinger().EchoesSent(), 0);
}

// Nothing but this machine is ever pinged, whatever the data says: other addresses, names (a
// lookup could already leave the machine), IPv4 mapped into IPv6, short and padded forms.
TEST(PingTester, RefusesEveryHostButThisMachinesWithoutSending) {
    for (const char* host : {"8.8.8.8", "10.0.0.1", "0.0.0.0", "128.0.0.1", "example.com", "localhost", "::ffff:127.0.0.1", "::2", "127.1",
                             "127.0.0.1 ", "127.0.0.1:80", ""}) {
        // A fresh engine and tester for each host, so the echo count and socket state checked
        // below belong to this host alone.
        EngineHarness harness;
        PingTester& tester = harness.Spawn<PingTester>("PingTester", PingTester::Setup{host});
        // Capturing starts after the tester is spawned, so the one warning expected comes from the
        // call or the frame after it.
        LogCapture log;
        Heard heard;
        Start(tester, heard);
        harness.StepFrames(1);
        EXPECT_EQ(heard.calls, 1) << host;
        EXPECT_FALSE(heard.reachable) << host;
        EXPECT_EQ(log.Warnings().size(), 1u) << host;
        EXPECT_EQ(tester.GetPinger().EchoesSent(), 0) << host;
        EXPECT_EQ(tester.GetPinger().SocketKind(AF_INET), sdk::EchoSocketKind::None) << "no socket opened for " << host;
    }
}

TEST(LoopbackAddress, IsThisMachineWrittenAsNumbers) {
    for (const char* host : {"127.0.0.1", "127.255.255.254", "::1", "0:0:0:0:0:0:0:1"}) EXPECT_TRUE(sdk::LoopbackAddress::Parse(host)) << host;
    EXPECT_FALSE(sdk::LoopbackAddress::Parse(std::string("127.0.0.1\0.example.com", 22))) << "a hidden NUL";
}

// A request waits for its reply until its deadline; a reply after that, or one to another
// request, answers nothing.
TEST(EchoRequests, TimeOutAtTheirDeadlineAndLateRepliesAnswerNothing) {
    // Time is passed in as plain values, so the test needs no real waiting and can hit the
    // deadline exactly.
    const sdk::EchoClock::time_point sent{};
    const auto deadline = sent + PingTester::kTimeout;
    sdk::EchoRequests requests;
    requests.Add(7, AF_INET, deadline);
    requests.Add(8, AF_INET, deadline + std::chrono::milliseconds(1));
    // 65536 + 7 has the same low 16 bits as 7, and an ICMP echo sequence field is 16 bits wide.
    // The two must stay separate requests, told apart by family, and come back with their full
    // numbers.
    requests.Add(65536 + 7, AF_INET6, deadline);

    EXPECT_EQ(requests.Answer(AF_INET, 9), std::nullopt) << "no such request";
    EXPECT_EQ(requests.Answer(AF_INET6, 8), std::nullopt) << "8 waits on the other family's socket";
    EXPECT_TRUE(requests.Expire(deadline - std::chrono::milliseconds(1)).empty());
    // The deadline itself counts as expired, while one millisecond earlier nothing does. Request 8
    // is due one millisecond later, so it stays and can still be answered below.
    EXPECT_EQ(requests.Expire(deadline), (std::vector<std::int32_t>{7, 65536 + 7}));
    EXPECT_EQ(requests.Answer(AF_INET, 7), std::nullopt) << "timed out already";
    EXPECT_EQ(requests.Answer(AF_INET, 8), 8);
    EXPECT_TRUE(requests.Empty());
}

}  // namespace
}  // namespace orchard::testing
