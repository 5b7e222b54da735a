/*
 * Checks the registry that builds named, typed variables from JSON entries holding a type and an
 * initial value. Load skips a faulty entry with one logged line and goes on with the rest. Get
 * looks up by name and class, while Find needs just the name and returns the base class. Callers
 * share the registry's own object, so a value written through one pointer is seen through the
 * others. MakeAllLive puts the initial values back.
 */
#include "framework/VariableRegistry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/JsonFile.h"
#include "framework/Variables.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SourceDir.h"

using nlohmann::json;
using orchard::Language;
using orchard::VariableRegistry;

TEST(VariableRegistry, EveryNameIsOneObjectSharedByAllWhoAskForIt) {
    VariableRegistry registry;
    registry.Load(json::parse(R"({"Score": {"type": "Int", "initial": 5}})"), "test");
    auto* hud = registry.Get<orchard::VariableInt>("Score");
    auto* controller = registry.Get<orchard::VariableInt>("Score");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud, controller);
    EXPECT_EQ(registry.Find("Score"), hud);
    EXPECT_EQ(hud->Value(), 5);
}

TEST(VariableRegistry, EachTypeTakesItsInitialValueFromData) {
    VariableRegistry registry;
    // Several entries sit at the edge of their type: 255 for Byte, and the lowest Short and Int
    // and the highest Long. The Double is written as a whole number, which is accepted, and Object
    // takes null.
    registry.Load(json::parse(R"({
        "b": {"type": "Bool", "initial": true},
        "y": {"type": "Byte", "initial": 255},
        "c": {"type": "Char", "initial": "가"},
        "s": {"type": "Short", "initial": -32768},
        "i": {"type": "Int", "initial": -2147483648},
        "l": {"type": "Long", "initial": 9223372036854775807},
        "f": {"type": "Float", "initial": 0.5},
        "d": {"type": "Double", "initial": 2},
        "t": {"type": "String", "initial": "Apple"},
        "o": {"type": "Object", "initial": null},
        "g": {"type": "Language", "initial": "Hebrew"}
    })"),
                  "test");
    // The boxed text form differs from the JSON in places: true becomes "True" and null becomes
    // "Null".
    const std::pair<std::string_view, std::string> expected[] = {
        {"b", "True"},    {"y", "255"},        {"c", "가"},   {"s", "-32768"}, {"i", "-2147483648"}, {"l", "9223372036854775807"},
        {"f", "0.5"}, {"d", "2"}, {"t", "Apple"}, {"o", "Null"},   {"g", "Hebrew"},
    };
    for (const auto& [name, text] : expected) {
        const orchard::VariableBase* variable = registry.Find(name);
        ASSERT_NE(variable, nullptr) << name;
        EXPECT_EQ(variable->BoxedValue().Text(), text) << name;
    }
    ASSERT_NE(registry.Get<orchard::VariableLanguage>("g"), nullptr);
    EXPECT_EQ(registry.Get<orchard::VariableLanguage>("g")->Value(), Language::Hebrew);
}

TEST(VariableRegistry, FaultyEntriesAreSkippedWithOneLineEachAndTheRestLoad) {
    orchard::testing::LogCapture log;
    VariableRegistry registry;
    // Eighteen entries, of which Good alone is sound, so 17 lines are expected. The numeric faults
    // are values a plain cast would silently change: 256 would become 0 in a Byte, -1 would become
    // 255, 1.5 would lose its fraction, and 18446744073709551615 would turn into -1 as a Long.
    // "End" names the count of languages and is refused like an unknown one.
    registry.Load(json::parse(R"({
        "Good": {"type": "Int", "initial": 1},
        "NotAnObject": 3,
        "NoType": {"initial": 1},
        "NoInitial": {"type": "Int"},
        "TypeNotText": {"type": 4, "initial": 1},
        "UnknownType": {"type": "Integer", "initial": 1},
        "OutOfRange": {"type": "Byte", "initial": 256},
        "Negative": {"type": "Byte", "initial": -1},
        "Fraction": {"type": "Int", "initial": 1.5},
        "FarTooLarge": {"type": "Int", "initial": 1e20},
        "PastSigned": {"type": "Long", "initial": 18446744073709551615},
        "BoolAsNumber": {"type": "Bool", "initial": 1},
        "TwoChars": {"type": "Char", "initial": "ab"},
        "TooBigFloat": {"type": "Float", "initial": 1e300},
        "UnknownLanguage": {"type": "Language", "initial": "Klingon"},
        "CountIsNoLanguage": {"type": "Language", "initial": "End"},
        "ObjectFromData": {"type": "Object", "initial": "Fruit"},
        "TextAsNumber": {"type": "String", "initial": 5}
    })"),
                  "variables.json");
    EXPECT_EQ(log.Errors().size(), 17u);
    // Each line has to carry the source name given to Load, so that the faulty data can be found.
    for (const std::string& line : log.Errors()) {
        EXPECT_NE(line.find("variables.json"), std::string::npos) << line;
    }
    ASSERT_NE(registry.Get<orchard::VariableInt>("Good"), nullptr);
    EXPECT_EQ(registry.Get<orchard::VariableInt>("Good")->Value(), 1);
}

TEST(VariableRegistry, UnknownNameOrWrongClassGivesNullAndOneLine) {
    VariableRegistry registry;
    registry.Load(json::parse(R"({"BGM": {"type": "Bool", "initial": true}})"), "test");
    // Opened after Load, so that just the lookups are counted. Find logs a missing name as Get
    // does, which makes three lines.
    orchard::testing::LogCapture log;
    EXPECT_EQ(registry.Get<orchard::VariableInt>("BGM"), nullptr);
    EXPECT_EQ(registry.Get<orchard::VariableBool>("Music"), nullptr);
    EXPECT_EQ(registry.Find("Music"), nullptr);
    ASSERT_EQ(log.Errors().size(), 3u);
    EXPECT_NE(log.Errors()[0].find("BGM"), std::string::npos);
    // The first line names the class the variable really has, not just the name asked for.
    EXPECT_NE(log.Errors()[0].find("Bool"), std::string::npos);
}

TEST(VariableRegistry, LoadingANameAgainKeepsTheFirstObject) {
    VariableRegistry registry;
    registry.Load(json::parse(R"({"Coin": {"type": "Int", "initial": 1}})"), "first");
    auto* coin = registry.Get<orchard::VariableInt>("Coin");
    orchard::testing::LogCapture log;
    // The second entry has another type as well as another value. Neither may replace the first
    // object, because pointers such as coin are already held by callers.
    registry.Load(json::parse(R"({"Coin": {"type": "Long", "initial": 2}})"), "second");
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(registry.Get<orchard::VariableInt>("Coin"), coin);
    EXPECT_EQ(coin->Value(), 1);
}

TEST(VariableRegistry, DataThatIsNotAnObjectLoadsNothing) {
    orchard::testing::LogCapture log;
    VariableRegistry registry;
    // The entry itself is well formed, but an array has no names to register it under, so the
    // whole of it is refused with one line.
    registry.Load(json::parse(R"([{"type": "Int", "initial": 1}])"), "test");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(VariableRegistry, MakingAllLiveResetsEveryVariableSilently) {
    VariableRegistry registry;
    registry.Load(json::parse(R"({"Score": {"type": "Int", "initial": 0}, "Sound": {"type": "Bool", "initial": true}})"),
                  "test");
    auto* score = registry.Get<orchard::VariableInt>("Score");
    auto* sound = registry.Get<orchard::VariableBool>("Sound");
    // Both values are moved away from their initial ones before the listeners are added, so the
    // counter sees nothing of these writes.
    score->SetValue(120);
    sound->SetValue(false);
    int changes = 0;
    // Holds a pointer to the test's own count, so both variables add to one total.
    struct Counter {
        int* changes;
        void OnChanged() { ++*changes; }
    } counter{&changes};
    score->OnBoxedValueChanged().AddListener<&Counter::OnChanged>(&counter);
    sound->OnBoxedValueChanged().AddListener<&Counter::OnChanged>(&counter);

    // Score goes from 120 back to 0 and Sound from false back to true, without raising a change
    // event.
    registry.MakeAllLive();
    EXPECT_EQ(score->Value(), 0);
    EXPECT_TRUE(sound->Value());
    EXPECT_EQ(changes, 0);
}

TEST(VariableRegistry, ShippedDataLoadsCleanly) {
    orchard::testing::LogCapture log;
    const auto path = orchard::testing::SourceDir() / "data" / "variables.json";
    const auto root = orchard::ReadJsonFile(path);
    ASSERT_TRUE(root.has_value());
    VariableRegistry registry;
    registry.Load(*root, path.string());
    EXPECT_TRUE(log.Errors().empty()) << testing::PrintToString(log.Errors());
    // The names and classes below must stay in step with the data file: a renamed entry or a
    // changed type makes Get return null here.
    for (const char* name : {"Score", "Coin", "CoinPrev", "FruitSkin"}) {
        ASSERT_NE(registry.Get<orchard::VariableInt>(name), nullptr) << name;
    }
    for (const char* name : {"BGM", "Sound", "Vibration", "Skin0", "Skin1", "Skin2", "Skin3", "Skin4"}) {
        ASSERT_NE(registry.Get<orchard::VariableBool>(name), nullptr) << name;
    }
    // Of the skins, Skin0 starts as true and Skin1 as false.
    EXPECT_TRUE(registry.Get<orchard::VariableBool>("Skin0")->Value());
    EXPECT_FALSE(registry.Get<orchard::VariableBool>("Skin1")->Value());
    ASSERT_NE(registry.Get<orchard::VariableLanguage>("Language"), nullptr);
    EXPECT_EQ(registry.Get<orchard::VariableLanguage>("Language")->Value(), Language::English);
}
