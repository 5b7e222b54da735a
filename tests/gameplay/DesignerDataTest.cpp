/*
 * Checks how the designers' JSON and text files are read when they are right, missing or faulty.
 * The rule behind nearly every case is that one fault gives one exact log line, the value keeps
 * its default, and the rest of the file is still read. Tests of single readers pass JSON built in
 * memory; tests of the whole load put temporary folders in front of the shipped data. A LogCapture
 * has to exist before the load it observes.
 */
#include "gameplay/DesignerData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/JsonFile.h"
#include "gameplay/DesignerLists.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SourceDir.h"
#include "tests/common/TemporaryFolder.h"

using nlohmann::json;
using orchard::GameTuning;
using orchard::testing::LogCapture;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// JSON text has no way to write NaN or infinity, so these reach the reader only as values built in
// memory.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One faulty number and the one line it must give; the number keeps its default.
struct BadNumber {
    // The key to set, which is also the name that the log line must quote.
    const char* key;
    json value;
    std::string line;
};

// Gives a braced list the vector type that EXPECT_EQ needs to compare it with the captured errors.
std::vector<std::string> Lines(std::initializer_list<std::string> lines) { return lines; }

}  // namespace

TEST(DesignerData, ShippedDataLoadsWithoutAnErrorLine) {
    orchard::testing::EngineHarness harness;
    LogCapture log;
    orchard::DesignerData data;
    data.Load();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    // The built-in default is 1, so a 4 here shows that the value came from the file.
    EXPECT_EQ(data.tuning.poolInitialCount, 4);
    EXPECT_EQ(data.fruits.Data().size(), 12u);
    EXPECT_EQ(data.gameoverTimeline.size(), 4u);
    EXPECT_EQ(data.audio.channels, 12);
    const orchard::GoogleSheetTable* game = data.texts.Table("game");
    // ASSERT stops the test before the next line would dereference a null table.
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->FindRow("title_start"), nullptr);
}

TEST(DesignerData, MissingTextsGiveOneLineAndAnEmptyGameTable) {
    const orchard::testing::TemporaryFolder empty;
    engine::EngineOptions options;
    // The only asset folder is empty, so other files are missing too; that is why the check counts
    // the lines naming game.csv and not all errors.
    options.assetFolders = {empty.Path()};
    orchard::testing::EngineHarness harness(options);
    LogCapture log;
    orchard::DesignerData data;
    data.Load();
    EXPECT_EQ(std::count_if(log.Errors().begin(), log.Errors().end(),
                            [](const std::string& line) { return line.find("localization/game.csv") != std::string::npos; }),
              1);
    const orchard::GoogleSheetTable* game = data.texts.Table("game");
    // A missing file leaves a table without rows, not a null pointer, so a lookup by table name
    // still works.
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->Rows().Keys().empty());
}

TEST(DesignerData, ABoxNarrowerThanAFruitGoesBackToTheDefaultWidth) {
    const orchard::testing::TemporaryFolder files;
    // Each number is acceptable by itself: a radius of 3 lies within the allowed 0.05 to 5. The
    // fault appears only when the two files are compared, which is why a single line is expected.
    std::ofstream(files.Path() / "game.json") << R"({"boxHalfWidth": 1.5})";
    std::ofstream(files.Path() / "fruits.json") << R"({"kinds": [{"radius": 0.5, "score": 1}, {"radius": 3, "score": 3}], "skins": []})";
    engine::EngineOptions options;
    // The temporary folder comes first, so its two files replace the shipped ones while all the
    // others are still found in the data folder.
    options.assetFolders = {files.Path(), orchard::testing::SourceDir() / "data"};
    orchard::testing::EngineHarness harness(options);
    LogCapture log;
    orchard::DesignerData data;
    data.Load();
    ASSERT_EQ(log.Errors().size(), 1u);
    // A result of 0 from rfind with start 0 means that the line begins with this text; what
    // follows is left open.
    EXPECT_EQ(log.Errors()[0].rfind(R"(game.json: "boxHalfWidth" 1.5 leaves the box narrower than fruit kind 2 of fruits.json, 3.6)", 0), 0u)
        << log.Errors()[0];
    EXPECT_EQ(data.tuning.boxHalfWidth, GameTuning{}.boxHalfWidth);
}

TEST(GameTuning, ANumberOutOfRangeOfTheWrongTypeOrNotFiniteKeepsItsDefaultWithOneLine) {
    // NaN compares false with both bounds, so a test for "below the minimum or above the maximum"
    // would let it through; its case guards against that. The largest unsigned 64-bit number ends
    // in 615, but the nearest double is 2 to the power 64, so the line shows 616 at the end.
    const BadNumber cases[] = {
        {"boxTopY", 1e300, R"(game.json: "boxTopY" is 1e+300, outside -50 to 50; it keeps 4)"},
        {"boxTopY", -kInfinity, R"(game.json: "boxTopY" is -Infinity, outside -50 to 50; it keeps 4)"},
        {"fixedStep", 1e-9, R"(game.json: "fixedStep" is 1e-09, outside 0.0016666667 to 0.1; it keeps 0.016666668)"},
        {"fixedStep", kNaN, R"(game.json: "fixedStep" is NaN, outside 0.0016666667 to 0.1; it keeps 0.016666668)"},
        {"wallThickness", "thick", R"(game.json: "wallThickness" is "thick", not a number from 0.05 to 10; it keeps 0.3)"},
        {"fruitDensity", -1, R"(game.json: "fruitDensity" is -1, outside 0.01 to 100; it keeps 1)"},
        {"poolInitialCount", 1e20, R"(game.json: "poolInitialCount" is 1e+20, outside 0 to 64; it keeps 1)"},
        {"poolInitialCount", std::numeric_limits<std::uint64_t>::max(),
         R"(game.json: "poolInitialCount" is 18446744073709551616, outside 0 to 64; it keeps 1)"},
        {"poolInitialCount", 2.5, R"(game.json: "poolInitialCount" is 2.5, not a whole number from 0 to 64; it keeps 1)"},
        {"firstNextFruit", json::array({1, 2}), R"(game.json: "firstNextFruit" is [1,2], not a number from 0 to 4; it keeps 0)"},
    };
    const GameTuning defaults;
    for (const BadNumber& c : cases) {
        LogCapture log;
        GameTuning tuning;
        // The braces hold pairs that start with a string, which the JSON library turns into an
        // object. The good catSize travels with each bad number to show that reading goes on after
        // a fault.
        tuning.Load(json{{c.key, c.value}, {"catSize", 2.0}}, "game.json");
        EXPECT_EQ(log.Errors(), Lines({c.line})) << c.key;
        // All six fields are compared in every case, so a fault in one number must not disturb the
        // others either.
        EXPECT_EQ(tuning.boxTopY, defaults.boxTopY) << c.key;
        EXPECT_EQ(tuning.fixedStep, defaults.fixedStep) << c.key;
        EXPECT_EQ(tuning.wallThickness, defaults.wallThickness) << c.key;
        EXPECT_EQ(tuning.fruitDensity, defaults.fruitDensity) << c.key;
        EXPECT_EQ(tuning.poolInitialCount, defaults.poolInitialCount) << c.key;
        EXPECT_EQ(tuning.firstNextFruit, defaults.firstNextFruit) << c.key;
        EXPECT_EQ(tuning.catSize, 2.0f) << "a good number beside a bad one is read: " << c.key;
    }
}

TEST(GameTuning, ANumberTooLargeForJsonLeavesTheWholeFileUnread) {
    LogCapture log;
    // 1e400 is beyond the largest double, about 1.8e308, so the parser itself fails and there are
    // no fields to check. The 1e300 used above still parses and is refused by its range instead.
    EXPECT_FALSE(orchard::ParseJson(R"({"boxTopY": 1e400})", "game.json"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("game.json: malformed JSON"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("number overflow"), std::string::npos) << log.Errors()[0];
}

TEST(GameTuning, HeightsOutOfOrderAreRefusedInPairsUntilEveryOrderHolds) {
    struct Case {
        const char* tuning;
        std::vector<std::string> lines;
        // The heights expected after the load, whether read from the file or put back to their
        // defaults.
        float floorY, deadlineY, boxTopY, dropY;
    };
    // A pair in the wrong order goes back to its defaults together, even if only one number was
    // set. In the fourth case -15 is not below -30, so deadline and drop height return to 3.2 and
    // 5; now 3.2 is above the box top of -10, so that pair returns to 3.2 and 4. The floor of -20
    // fits and stays. The last case shows that a drop height below the box top is allowed, as long
    // as it is above the deadline.
    const Case cases[] = {
        {R"({"floorY": 5, "boxTopY": 4.5})",
         {R"(game.json: "floorY" 5 must lie at least 1 below "boxTopY" 4.5 (the box needs a height); they keep -6.2 and 4)"}, -6.2f, 3.2f, 4.0f, 5.0f},
        {R"({"deadlineY": 4.5})",
         {R"(game.json: "deadlineY" 4.5 must lie at least 0.1 below "boxTopY" 4 (the deadline lies inside the box); they keep 3.2 and 4)"}, -6.2f, 3.2f, 4.0f, 5.0f},
        {R"({"viewBottom": 9.5})",
         {R"(game.json: "viewBottom" 9.5 must lie at least 1 below "viewTop" 9 (the view needs a height); they keep -9.1 and 9)"}, -6.2f, 3.2f, 4.0f, 5.0f},
        // Putting the deadline back above the low box breaks the next pair, which goes back too.
        {R"({"floorY": -20, "boxTopY": -10, "deadlineY": -15, "dropY": -30})",
         {R"(game.json: "deadlineY" -15 must lie at least 0.1 below "dropY" -30 (fruit is dropped from above the deadline); they keep 3.2 and 5)",
          R"(game.json: "deadlineY" 3.2 must lie at least 0.1 below "boxTopY" -10 (the deadline lies inside the box); they keep 3.2 and 4)"},
         -20.0f, 3.2f, 4.0f, 5.0f},
        {R"({"floorY": -20, "boxTopY": -10, "deadlineY": -15, "dropY": -12})", {}, -20.0f, -15.0f, -10.0f, -12.0f},
    };
    for (const Case& c : cases) {
        LogCapture log;
        GameTuning tuning;
        tuning.Load(json::parse(c.tuning), "game.json");
        // The order of the lines is compared too, so it also fixes the order in which the pairs
        // are reported.
        EXPECT_EQ(log.Errors(), c.lines) << c.tuning;
        EXPECT_EQ(tuning.floorY, c.floorY) << c.tuning;
        EXPECT_EQ(tuning.deadlineY, c.deadlineY) << c.tuning;
        EXPECT_EQ(tuning.boxTopY, c.boxTopY) << c.tuning;
        EXPECT_EQ(tuning.dropY, c.dropY) << c.tuning;
    }
}

TEST(FruitSettings, AFaultyKindNumberOrFaceBoxKeepsItsDefaultWithOneLine) {
    struct Case {
        const char* kind;
        const char* faceBox;
        std::string line;
        float radius;
        int score;
        bool wholeFace;
    };
    // A box that fits its square: 48 + 176 = 224 and 48 + 128 = 176, both within 256.
    const char* const kGoodBox = R"("artSide": 256, "faceBox": {"left": 48, "top": 48, "width": 176, "height": 128})";
    // Each case spoils either the kind or the face box and leaves the other good. The height of
    // 300 fails because 48 + 300 = 348 passes the side of 256. A missing radius is worded
    // differently from a wrong one, but it falls back to the same default of 1.
    const Case cases[] = {
        {R"({"radius": 1e20, "score": 3})", kGoodBox, R"(fruits.json: fruit kind 1: "radius" is 1e+20, outside 0.05 to 5; it keeps 1)", 1.0f, 3, false},
        {R"({"radius": -0.5, "score": 3})", kGoodBox, R"(fruits.json: fruit kind 1: "radius" is -0.5, outside 0.05 to 5; it keeps 1)", 1.0f, 3, false},
        {R"({"score": 3})", kGoodBox, R"(fruits.json: fruit kind 1 needs "radius", a number from 0.05 to 5; it keeps 1)", 1.0f, 3, false},
        {R"({"radius": 0.5, "score": 1e20})", kGoodBox, R"(fruits.json: fruit kind 1: "score" is 1e+20, outside 0 to 10000; it keeps 0)", 0.5f, 0, false},
        {R"({"radius": 0.5, "score": "ten"})", kGoodBox, R"(fruits.json: fruit kind 1: "score" is "ten", not a number from 0 to 10000; it keeps 0)", 0.5f, 0, false},
        {R"({"radius": 0.5, "score": 3})", R"("artSide": 1e300, "faceBox": {"left": 48, "top": 48, "width": 176, "height": 128})",
         R"(fruits.json: "artSide" is 1e+300, outside 1 to 4096; it keeps 0)", 0.5f, 3, true},
        {R"({"radius": 0.5, "score": 3})", R"("artSide": 256, "faceBox": {"left": 48, "top": 48, "width": 176, "height": 300})",
         R"(fruits.json: "faceBox" must lie inside the "artSide" square; faces cover the whole body)", 0.5f, 3, true},
        {R"({"radius": 0.5, "score": 3})", R"("artSide": 256, "faceBox": [48, 48, 176, 128])",
         R"(fruits.json: "faceBox" must be an object of left, top, width and height; faces cover the whole body)", 0.5f, 3, true},
    };
    orchard::VariableRegistry variables;
    variables.Load(json::parse(R"({"FruitSkin": {"type": "Int", "initial": 0}})"), "variables.json");
    for (const Case& c : cases) {
        const std::string catalogue = std::string(R"({"skins": [], )") + c.faceBox + R"(, "kinds": [)" + c.kind + "]}";
        LogCapture log;
        orchard::FruitSettings fruits;
        // The load still succeeds, because a faulty number costs only its own value and not the
        // whole catalogue.
        EXPECT_TRUE(fruits.Load(json::parse(catalogue), "fruits.json", variables)) << catalogue;
        EXPECT_EQ(log.Errors(), Lines({c.line})) << catalogue;
        // The faulty kind stays in the list; dropping it would shift the number of every kind
        // after it.
        ASSERT_EQ(fruits.Data().size(), 1u) << catalogue;
        EXPECT_EQ(fruits.Data()[0].Radius, c.radius) << catalogue;
        EXPECT_EQ(fruits.Data()[0].Score, c.score) << catalogue;
        // A width and height of 1 stand for the whole body, the fallback when the art side or the
        // face box cannot be used.
        EXPECT_EQ(fruits.FaceArea().width == 1.0f && fruits.FaceArea().height == 1.0f, c.wholeFace) << catalogue;
    }
}

TEST(DesignerLists, AFaultySoundListNumberOrStepTimeKeepsItsDefaultWithOneLine) {
    // Zero channels is refused as well as too many, since the range starts at 1.
    const BadNumber sounds[] = {
        {"channels", 1e20, R"(sounds.json: "channels" is 1e+20, outside 1 to 31; it keeps 12)"},
        {"channels", 0, R"(sounds.json: "channels" is 0, outside 1 to 31; it keeps 12)"},
        {"sfxVolume", -0.5, R"(sounds.json: "sfxVolume" is -0.5, outside 0 to 1; it keeps 0.8)"},
        {"bgmVolume", "loud", R"(sounds.json: "bgmVolume" is "loud", not a number from 0 to 1; it keeps 0.6)"},
    };
    for (const BadNumber& c : sounds) {
        LogCapture log;
        orchard::AudioManager::Setup audio;
        // The two empty lists are present so that the number is the only fault and the only line.
        orchard::ReadSoundList(json{{c.key, c.value}, {"sfx", json::array()}, {"bgm", json::array()}}, "sounds.json", audio);
        EXPECT_EQ(log.Errors(), Lines({c.line})) << c.key;
        EXPECT_EQ(audio.channels, 12) << c.key;
        EXPECT_EQ(audio.sfxVolume, 0.8f) << c.key;
        EXPECT_EQ(audio.bgmVolume, 0.6f) << c.key;
    }

    // A null is present but is not a number, so it gets the wording for a wrong type and not the
    // one for a value out of range.
    const BadNumber steps[] = {
        {"at", 1e300, R"(gameover_timeline.json: step "Flash": "at" is 1e+300, outside 0 to 60; it keeps 0)"},
        {"at", -1, R"(gameover_timeline.json: step "Flash": "at" is -1, outside 0 to 60; it keeps 0)"},
        {"at", nullptr, R"(gameover_timeline.json: step "Flash": "at" is null, not a number from 0 to 60; it keeps 0)"},
    };
    for (const BadNumber& c : steps) {
        LogCapture log;
        // json::array keeps the outer level a list, while the inner pairs become one step object.
        const auto timeline = orchard::ReadTimeline(json::array({{{"step", "Flash"}, {c.key, c.value}}}), "gameover_timeline.json");
        EXPECT_EQ(log.Errors(), Lines({c.line})) << c.value;
        // The step survives its faulty time and runs at 0, the start of the timeline.
        ASSERT_EQ(timeline.size(), 1u);
        EXPECT_EQ(timeline[0].at, 0.0);
        EXPECT_EQ(timeline[0].step, "Flash");
    }
}

TEST(DesignerData, TheFontListFillsTheFontManagersSetup) {
    const orchard::testing::TemporaryFolder files;
    std::ofstream(files.Path() / "fonts.json") << R"({"baseFamily": "Noto Serif", "languages": {"Korean": {"family": "Noto Serif CJK KR", "weight": "Regular"}}})";
    engine::EngineOptions options;
    // Only the font list is replaced; everything else that Load reads comes from the shipped data.
    options.assetFolders = {files.Path(), orchard::testing::SourceDir() / "data"};
    orchard::testing::EngineHarness harness(options);
    orchard::DesignerData data;
    data.Load();
    EXPECT_EQ(data.fonts.baseFamily, "Noto Serif");
    // The setups are stored by the language's enum value, so the entry named "Korean" in the file
    // must land at that index.
    EXPECT_EQ(data.fonts.creationDatas[static_cast<std::size_t>(orchard::Language::Korean)].Family, "Noto Serif CJK KR");
}
