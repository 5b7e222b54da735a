/*
 * Checks the search for assets that code and data refer to but the build does not provide, from
 * the smallest step to the whole. StringLiterals finds the quoted texts of a source,
 * SourceReferencesOf sorts them into asset references and problems, and CheckAssets goes over a
 * project's folders and reports what is missing. The last test writes such a project into a
 * temporary folder; the first two work on strings alone.
 */
#include "tools/assetcheck/AssetCheck.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/common/TemporaryFolder.h"
#include "tools/assetcheck/AssetReferences.h"
#include "tools/assetcheck/SourceLiterals.h"

namespace {

using orchard::assetcheck::SourceLiteral;

// The expected literals hold their text as the source spells it, backslashes included, the line
// counted from 1, and whether a + joins the literal to something else.
struct LiteralCase {
    const char* source;
    std::vector<SourceLiteral> expected;
};

TEST(AssetCheck, FindsTheStringLiteralsOfASourceAndNothingElse) {
    const LiteralCase cases[] = {
        {"// \"a.png\"\nLoad(\"b.png\");", {{"b.png", 2, false}}},
        {"/* \"a.png\"\n */ Load(\"c.png\");", {{"c.png", 2, false}}},
        {"char q = '\"'; Load(\"d.png\");", {{"d.png", 1, false}}},
        {"int n = 1'000; Load(\"e.png\");", {{"e.png", 1, false}}},
        {"Load(\"say \\\"hi\\\".png\");", {{"say \\\"hi\\\".png", 1, false}}},
        {"auto text = R\"x(a \"b.png\" )\" c)x\"; Load(\"f.png\");", {{"a \"b.png\" )\" c", 1, false}, {"f.png", 1, false}}},
        {"Load(\"game/celebrations/\" + name + \".png\");", {{"game/celebrations/", 1, true}, {".png", 1, true}}},
    };
    for (const LiteralCase& test : cases) {
        const std::vector<SourceLiteral> found = orchard::assetcheck::StringLiterals(test.source);
        // The loop below uses one index for both lists, so a different count has to end the test
        // here.
        ASSERT_EQ(found.size(), test.expected.size()) << test.source;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].text, test.expected[i].text) << test.source;
            EXPECT_EQ(found[i].line, test.expected[i].line) << test.source;
            EXPECT_EQ(found[i].joined, test.expected[i].joined) << test.source;
        }
    }
}

TEST(AssetCheck, ANameBuiltInCodeIsAProblemButAFileOfTheGamesOwnIsNot) {
    const std::vector<std::string> folders{"game", "ui", "sounds"};
    const auto found = orchard::assetcheck::SourceReferencesOf(
        orchard::assetcheck::StringLiterals("Load(\"ui/hud/a.png\");\nLoad(\"game/celebrations/\" + name + \".png\");\n"
                                            "Write(shot + \".png\");\nLoad(\"gameplan/\" + name);"),
        "x.cpp", folders);
    // The four calls give one reference and one problem. "gameplan/" begins with the letters of
    // the folder game but does not lie in it.
    ASSERT_EQ(found.references.size(), 1u);
    EXPECT_EQ(found.references[0].asset, "ui/hud/a.png");
    EXPECT_EQ(found.references[0].referrer, "x.cpp:1");
    ASSERT_EQ(found.problems.size(), 1u) << "a bare extension and a folder that is no asset folder are no asset names";
    // rfind from position 0 can match at the start only, so the rest of the message is left open.
    EXPECT_EQ(found.problems[0].rfind("x.cpp:2: \"game/celebrations/\" is part of an asset name built in code", 0), 0u) << found.problems[0];
}

// Creates the folders first, since an ofstream does not create them.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(AssetCheck, NamesEveryMissingAssetOnceWithEveryPlaceThatRefersToIt) {
    const orchard::testing::TemporaryFolder root;
    const auto& path = root.Path();
    // There are two kinds, so the name stands for fruit01 and fruit02. made.txt lists only the
    // first, so kind 2 is missing, and the two skins that share the name end up in one problem.
    Write(path / "data/fruits.json", R"({"kinds": [{}, {}], "skins": [{"body": "game/fruit{0}.png"}, {"body": "game/fruit{0}.png"}]})");
    Write(path / "data/sounds.json", R"({"sfx": [{"name": "drop", "file": "sounds/drop.wav"}, {"name": "pop", "file": "sounds/pop.wav"}]})");
    Write(path / "assets/game/fruit01.svg", "");
    Write(path / "assets/sounds/drop.json", "");
    Write(path / "made.txt", "game/fruit01.png\nsounds/drop.wav\nui/icon.png\n");
    Write(path / "game/Scene.cpp", "// \"ui/gone.png\" is only a comment\nLoad(\"ui/icon.png\");\nRead(\"sounds.json\");\nLoad(\"ui/gone.png\");\n");

    const std::vector<std::string> problems =
        orchard::assetcheck::CheckAssets({path, path / "data", path / "assets", path / "made.txt", {path / "game"}});
    const std::vector<std::string> expected{
        "data/fruits.json skins[0].body, data/fruits.json skins[1].body: \"game/fruit{0}.png\" for kinds 2 ({0} is the kind's two-digit number) "
        "is not made by the build and is not in data/",
        "data/sounds.json sfx[1].file: \"sounds/pop.wav\" is not made by the build and is not in data/",
        "game/Scene.cpp:4: \"ui/gone.png\" is not made by the build and is not in data/",
    };
    // Comparing the whole list checks the order too: data files before sources.
    EXPECT_EQ(problems, expected);
}

}  // namespace
