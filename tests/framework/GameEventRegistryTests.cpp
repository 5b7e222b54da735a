/*
 * Checks the registry that turns a JSON object of event names and class names into shared event
 * objects. Load builds the events and Get looks one up by name and class, so the tests load first
 * and then compare pointers or count logged errors. A LogCapture counts the lines logged while it
 * is in scope.
 */
#include "framework/GameEventRegistry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/GameEvents.h"
#include "framework/JsonFile.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SourceDir.h"

using nlohmann::json;
using orchard::GameEventRegistry;

TEST(GameEventRegistry, ShippedScreenSizeEventIsOneObjectSharedByAllWhoAskForIt) {
    orchard::testing::LogCapture log;
    const auto path = orchard::testing::SourceDir() / "data" / "events.json";
    const auto root = orchard::ReadJsonFile(path);
    ASSERT_TRUE(root.has_value());
    GameEventRegistry registry;
    registry.Load(*root, path.string());
    EXPECT_TRUE(log.Errors().empty()) << testing::PrintToString(log.Errors());

    auto* fruit = registry.Get<orchard::GameEventVector2>("ScreenSizeChanged");
    auto* scaler = registry.Get<orchard::GameEventVector2>("ScreenSizeChanged");
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit, scaler);
}

TEST(GameEventRegistry, FaultyEntriesAreSkippedWithOneLineEach) {
    orchard::testing::LogCapture log;
    GameEventRegistry registry;
    // Merged loads; the other three fail on an unknown class, a number in place of text, and
    // "int", since class names are case-sensitive.
    registry.Load(json::parse(R"({"Merged": "Int", "Unknown": "Vector5", "NotText": 2, "Lower": "int"})"), "events.json");
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_NE(registry.Get<orchard::GameEventInt>("Merged"), nullptr);
}

TEST(GameEventRegistry, UnknownNameOrWrongClassGivesNullAndOneLine) {
    GameEventRegistry registry;
    registry.Load(json::parse(R"({"GameOver": "Void"})"), "test");
    // Capturing starts after Load, so the two lines counted below come from the failed lookups
    // alone.
    orchard::testing::LogCapture log;
    EXPECT_EQ(registry.Get<orchard::GameEventInt>("GameOver"), nullptr);
    EXPECT_EQ(registry.Get<orchard::GameEventVoid>("GameLost"), nullptr);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(registry.Get<orchard::GameEventVoid>("GameOver"), nullptr);
}
