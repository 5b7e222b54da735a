/*
 * Checks the list of kept lines at its limit and the manager's end of life. Each test spawns its
 * own manager in a fresh harness, before it writes the lines that matter.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LogCapture.h"
#include "ui/debug/LogManager.h"

namespace orchard::testing {
namespace {

TEST(LogManagerTest, KeepsTheNewestLinesWithTheirLevelsOldestFirst) {
    EngineHarness harness;
    const LogCapture quiet;
    harness.Spawn<LogManager>("LogManager");
    const std::size_t extra = 5;
    for (std::size_t i = 0; i < LogManager::kCapacity + extra; ++i) {
        if (i % 2 == 0) {
            engine::Log::Info("line {0}", i);
        } else {
            engine::Log::Warning("line {0}", i);
        }
    }
    const auto& kept = LogManager::Instance()->LogElements();
    ASSERT_EQ(kept.size(), LogManager::kCapacity);
    EXPECT_EQ(kept.front().Text, "line " + std::to_string(extra));
    EXPECT_EQ(kept.front().Type, engine::LogLevel::Warning);
    EXPECT_EQ(kept.back().Text, "line " + std::to_string(LogManager::kCapacity + extra - 1));
    // The last number is the capacity plus 4, which is even, and so Information, only while the
    // capacity is even.
    EXPECT_EQ(kept.back().Type, engine::LogLevel::Information);
}

TEST(LogManagerTest, StopsListeningWhenItGoes) {
    EngineHarness harness;
    const LogCapture quiet;
    LogManager& logs = harness.Spawn<LogManager>("LogManager");
    harness.Scenes().Destroy(logs.GetObject());
    harness.StepFrames(1);
    EXPECT_EQ(LogManager::Instance(), nullptr);
    // A line after its memory is gone must reach no one (the sanitizer build would see it).
    engine::Log::Info("after the log manager");
}

}  // namespace
}  // namespace orchard::testing
