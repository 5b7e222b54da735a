/*
 * Pins down the cloud record's JSON form and how two records are merged. Writing gives one exact
 * compact text; reading is lenient about member names and missing or extra members, but strict
 * about the values of the known ones. A refused text yields an empty optional and a single log
 * line, which the tests count with a log capture that lives only as long as the case it watches.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "online/CloudDataFormat.h"
#include "tests/common/LogCapture.h"
#include "tests/online/CloudDataPrinting.h"

namespace {

using orchard::CloudDataFormat;

std::optional<CloudDataFormat> Parse(const std::string& text) { return orchard::ParseCloudData(text, "test"); }

TEST(CloudDataFormat, FreshRecordIsTheCompactTextAndEveryRecordReadsBackByteForByte) {
    EXPECT_EQ(orchard::ToJson(CloudDataFormat{}),
              R"({"DeviceId":"","AdFlag":false,"MaxScore":0,"FreeAds":false,"ClearCount":0,"Review":false})");

    // Exercises the awkward values: quotes and a newline, which must be escaped, a two-byte UTF-8
    // letter, which is written as it is, and 2147483647, the largest signed 32-bit number.
    const CloudDataFormat played{"phone \"7\" \xC3\xA9\n", true, 2147483647, true, 36, true};
    const std::string text = orchard::ToJson(played);
    EXPECT_EQ(text, R"({"DeviceId":"phone \"7\" é\n","AdFlag":true,"MaxScore":2147483647,"FreeAds":true,"ClearCount":36,"Review":true})");
    const std::optional<CloudDataFormat> reread = Parse(text);
    ASSERT_TRUE(reread);
    EXPECT_EQ(*reread, played);
    // Writing the reread record again shows that the text is stable too, not just the fields.
    EXPECT_EQ(orchard::ToJson(*reread), text);
}

TEST(CloudDataFormat, ReadsNamesInAnyCaseKeepsDefaultsForMissingMembersAndIgnoresOthers) {
    struct Case {
        const char* text;
        CloudDataFormat expected;
    };
    // A null device id counts as missing, whereas a null flag is refused in the next test. Unknown
    // members are skipped even when they hold arrays or objects, and -0 reads as plain 0.
    const Case cases[] = {
        {R"({"deviceid":"a","ADFLAG":true,"maxScore":1200,"freeads":true,"CLEARcount":3,"review":true})", {"a", true, 1200, true, 3, true}},
        {R"({"MaxScore":1200,"ClearCount":4})", {"", false, 1200, false, 4, false}},
        {R"({"DeviceId":"b","AdFlag":true,"MaxScore":7,"FreeAds":false,"ClearCount":1})", {"b", true, 7, false, 1, false}},
        {R"({"DeviceId":null,"MaxScore":5})", {"", false, 5, false, 0, false}},
        {R"({"Coins":99,"MaxScore":5,"Skins":[1,2],"Device":{"Id":"x"}})", {"", false, 5, false, 0, false}},
        {"{}", {}},
        {R"({"MaxScore":-0})", {}},
    };
    for (const Case& c : cases) {
        orchard::testing::LogCapture log;
        const std::optional<CloudDataFormat> record = Parse(c.text);
        ASSERT_TRUE(record) << c.text;
        EXPECT_EQ(*record, c.expected) << c.text;
        EXPECT_TRUE(log.Errors().empty()) << c.text;
    }
}

TEST(CloudDataFormat, TextThatIsNoRecordGivesNothingAndOneErrorLine) {
    // Numbers must be written as whole, non-negative and at most 2147483647, so 1e3 is refused
    // although it equals 1000. 18446744073709551615 is 2^64 - 1, which would turn into -1 if it
    // were simply cut to 32 bits. Because names match in any case, `MaxScore` and `maxscore`
    // together are a duplicate.
    const char* cases[] = {
        "",
        "not json",
        R"({"MaxScore":12)",
        "null",
        "[]",
        R"("{\"MaxScore\":1}")",
        "12",
        R"({"MaxScore":"1200"})",
        R"({"MaxScore":1200.5})",
        R"({"MaxScore":1e3})",
        R"({"MaxScore":-1})",
        R"({"ClearCount":-5})",
        R"({"MaxScore":2147483648})",
        R"({"ClearCount":18446744073709551615})",
        R"({"AdFlag":1})",
        R"({"Review":"true"})",
        R"({"FreeAds":null})",
        R"({"DeviceId":5})",
        R"({"DeviceId":["a"]})",
        R"({"MaxScore":1,"maxscore":2})",
    };
    for (const char* text : cases) {
        orchard::testing::LogCapture log;
        EXPECT_FALSE(Parse(text)) << text;
        // Errors and warnings are added up, so the line may come at either level, but there must
        // be exactly one.
        EXPECT_EQ(log.Errors().size() + log.Warnings().size(), 1u) << text;
    }
    // One capture spans both calls: an id of exactly the longest length passes silently, and one
    // character more accounts for the single error.
    orchard::testing::LogCapture log;
    EXPECT_TRUE(Parse(R"({"DeviceId":")" + std::string(CloudDataFormat::kLongestDeviceId, 'd') + "\"}"));
    EXPECT_FALSE(Parse(R"({"DeviceId":")" + std::string(CloudDataFormat::kLongestDeviceId + 1, 'd') + "\"}"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(CloudDataFormat, MergeKeepsTheBetterOfEachField) {
    struct Case {
        const char* what;
        CloudDataFormat cloud;
        CloudDataFormat local;
        CloudDataFormat expected;
    };
    // Scores and counts take the larger value, so 1500 beats 1200 from either side. Flags are true
    // when either side has them, and the split case shows that this is decided field by field, not
    // by picking one record. The device id is the exception: the cloud's wins, and the local one
    // only fills a gap.
    const Case cases[] = {
        {"cloud best higher", {"", false, 1500, false, 9, false}, {"", false, 1200, false, 4, false}, {"", false, 1500, false, 9, false}},
        {"cloud best lower", {"", false, 1200, false, 4, false}, {"", false, 1500, false, 9, false}, {"", false, 1500, false, 9, false}},
        {"flags on the cloud", {"", true, 0, true, 0, true}, {}, {"", true, 0, true, 0, true}},
        {"flags on the device", {}, {"", true, 0, true, 0, true}, {"", true, 0, true, 0, true}},
        {"flags split", {"", true, 0, false, 0, true}, {"", false, 0, true, 0, false}, {"", true, 0, true, 0, true}},
        {"device id of the cloud", {"cloud", false, 0, false, 0, false}, {"device", false, 0, false, 0, false}, {"cloud", false, 0, false, 0, false}},
        {"device id the cloud lacks", {}, {"device", false, 0, false, 0, false}, {"device", false, 0, false, 0, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(orchard::MergeCloudData(c.cloud, c.local), c.expected) << c.what;
}

}  // namespace
