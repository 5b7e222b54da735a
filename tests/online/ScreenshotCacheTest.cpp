#include <gtest/gtest.h>

#include <filesystem>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "online/ScreenshotCache.h"
#include "online/ShareManager.h"
#include "tests/common/EngineHarness.h"

namespace {

/// A cache folder holding six of the game's screenshots from one morning, and files that only
/// look like them: a user's, a backup, other spellings, a folder and a link.
class ScreenshotCacheFixture : public ::testing::TestWithParam<std::string> {
protected:
    ScreenshotCacheFixture() : cache_(engine::GetApplication().TemporaryCacheFolder()) {
        harness_.Spawn<engine::Camera>("Camera");
        harness_.Spawn<orchard::ShareManager>("ShareManager");
        for (int second = 1; second <= 6; ++second) Put("screenshot_25_0101_00000" + std::to_string(second) + ".png");
        for (const char* name : {"screenshot_mine.png", "screenshot_25_0101_00000.png", "screenshot_25_0101_000000.png.bak",
                                 "screenshot_25_0101_000000.PNG", "Screenshot_25_0101_000000.png", "notes.txt"}) {
            Put(name);
        }
        std::filesystem::create_directory(cache_ / "screenshot_24_0101_000000.png");
        std::filesystem::create_symlink(cache_ / "notes.txt", cache_ / "screenshot_24_0101_000001.png");
    }

    void Put(const std::string& name) { std::ofstream(cache_ / name) << "kept by someone"; }

    /// Takes a screenshot as the game does at a game over and lets the capture finish.
    void TakeScreenshot(const std::string& name) {
        bool calledBack = false;
        orchard::ShareManager::Instance()->TakeScreenshot(name, [&] { calledBack = true; });
        harness_.StepFrames(2);
        ASSERT_TRUE(calledBack);
        ASSERT_GT(std::filesystem::file_size(cache_ / (name + ".png")), 100u) << "the capture was written";
    }

    /// The names of everything in the cache.
    [[nodiscard]] std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(cache_)) names.insert(entry.path().filename().string());
        return names;
    }

    static std::set<std::string> NotTheGames() {
        return {"screenshot_mine.png", "screenshot_25_0101_00000.png", "screenshot_25_0101_000000.png.bak", "screenshot_25_0101_000000.PNG",
                "Screenshot_25_0101_000000.png", "notes.txt", "screenshot_24_0101_000000.png", "screenshot_24_0101_000001.png"};
    }

    orchard::testing::EngineHarness harness_;
    std::filesystem::path cache_;
};

// The newest are found by name, which stamps the time of the taking. A clock set back names the new
// screenshot older than the last ones; it is kept all the same.
TEST_P(ScreenshotCacheFixture, KeepsTheOneJustTakenAndTheNewestOthersOfOnlyTheGamesOwn) {
    const std::string taken = GetParam();
    TakeScreenshot(taken);
    std::set<std::string> expected = NotTheGames();
    expected.insert({taken + ".png", "screenshot_25_0101_000006.png", "screenshot_25_0101_000005.png", "screenshot_25_0101_000004.png",
                     "screenshot_25_0101_000003.png"});
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(std::filesystem::file_size(cache_ / "notes.txt"), std::string("kept by someone").size()) << "the link's target is untouched";
}

INSTANTIATE_TEST_SUITE_P(Taken, ScreenshotCacheFixture, ::testing::Values("screenshot_26_0301_120000", "screenshot_20_0101_000000"));

}  // namespace

namespace {

TEST(ScreenshotName, IsANameTheCacheKnowsAsItsOwn) {
    for (const std::time_t when : {std::time_t{0}, std::time_t{1798761599}, std::time(nullptr)}) {
        EXPECT_TRUE(orchard::IsScreenshotFileName(orchard::ScreenshotName(when) + ".png")) << orchard::ScreenshotName(when);
    }
}

}  // namespace
