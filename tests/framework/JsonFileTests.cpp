/*
 * Checks JSON parsing from text and from a file. Failure comes back as an empty optional plus one
 * logged line that names the source, so a caller has to test the result before using it.
 */
#include "framework/JsonFile.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/LogCapture.h"

TEST(JsonFile, MalformedTextGivesNothingAndOneLineNamingItsSource) {
    // In turn: empty text, an unclosed object, a trailing comma, a missing comma, and a byte that
    // is not valid UTF-8.
    for (const std::string_view text : {"", "{", R"({"a": 1,})", "[1 2]", "{\"a\": \"\xFF\"}"}) {
        orchard::testing::LogCapture log;
        EXPECT_FALSE(orchard::ParseJson(text, "tuning.json").has_value()) << text;
        ASSERT_EQ(log.Errors().size(), 1u) << text;
        EXPECT_NE(log.Errors()[0].find("tuning.json"), std::string::npos) << log.Errors()[0];
    }
}

TEST(JsonFile, TextNestedPastSixtyFourLevelsIsRefusedWithOneLine) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // 64 is the deepest nesting accepted, and 65 below is the first refused.
    EXPECT_TRUE(orchard::ParseJson(nested(64), "events.json").has_value());
    // Writing this one into an error line would take more stack than a thread has.
    for (const int depth : {65, 1'000'000}) {
        orchard::testing::LogCapture log;
        EXPECT_FALSE(orchard::ParseJson(nested(depth), "events.json").has_value()) << depth;
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"events.json: malformed JSON: nested more than 64 deep"}) << depth;
    }
}

TEST(JsonFile, ReadsAFileAndReportsOneThatIsMissing) {
    const auto path = std::filesystem::path(testing::TempDir()) / "orchard_json_file_test.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read back.
    std::ofstream(path) << R"({"Score": 3})";
    const auto read = orchard::ReadJsonFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read)["Score"], 3);
    // With the file removed, the same path serves as the missing one.
    std::filesystem::remove(path);

    orchard::testing::LogCapture log;
    EXPECT_FALSE(orchard::ReadJsonFile(path).has_value());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(path.string()), std::string::npos) << log.Errors()[0];
}
