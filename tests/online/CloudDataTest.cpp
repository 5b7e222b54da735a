/*
 * Drives the account record through loading, merging, saving and deleting against a cloud store
 * kept in memory. Rig seeds both sides, the device's stored copy and the cloud's text, and puts
 * InMemoryCloud behind the real platform facade. A test then calls Load or Save, steps engine
 * frames so that the queued answers arrive, and compares the record in memory, the local copy in
 * the key-value store and the text in the cloud map. Uploads are noted at the moment of the call,
 * so a test can tell a save that was not attempted from one that failed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/core/Object.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tasks/Task.h"
#include "online/CloudData.h"
#include "online/IPlatform.h"
#include "online/Platform.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"
#include "tests/online/CloudDataPrinting.h"

namespace {

using orchard::CloudData;
using orchard::CloudDataFormat;

/// A game service whose cloud store is a map in memory; it answers every call on the next frame,
/// and fails every call while it cannot be reached. It remembers every text it was asked to save.
class InMemoryCloud : public orchard::IPlatform {
public:
    // Changed when an answer runs and not when the call is made, so a save or delete shows here a
    // frame later.
    std::map<std::string, std::string> entries;
    // Filled at the call itself, even while the service is unreachable. An empty list therefore
    // proves that no save was attempted, which the content of `entries` alone could not show.
    std::vector<std::string> uploads;
    // The queued answers read this when they run, so a test that flips it between a call and the
    // next frame decides how that call ends.
    bool reachable = true;

    [[nodiscard]] orchard::PlatformKind Kind() const override { return orchard::PlatformKind::Android; }
    [[nodiscard]] std::string ScoreLeaderboardId() const override { return "scores"; }
    [[nodiscard]] bool Authenticated() const override { return reachable; }
    void Initialize() override {}
    void Login(LoginCallback callback) override {
        Later([this, callback] { callback(reachable, {}); });
    }
    void Logout() override {}
    void LoadLeaderboard(const std::string&, int, orchard::LeaderboardPosition, orchard::LeaderboardUpdateCycle, LeaderboardCallback callback) override {
        // Leaderboard and user calls fail even while the service is reachable, because these tests
        // use the cloud store alone. They still answer, so no caller is left waiting.
        Later([callback] { callback(false, nullptr); });
    }
    void ReportLeaderboard(const std::string&, std::int64_t, ResultCallback callback) override {
        Later([callback] { callback(false); });
    }
    void LoadUsers(const std::vector<std::string>&, UsersCallback callback) override {
        Later([callback] { callback(nullptr); });
    }
    void ShowAllLeaderboardUI() override {}
    void ShowDailyLeaderboardUI() override {}
    void ShowAllTimeLeaderboardUI() override {}
    void SaveCloud(const std::string& key, const std::string& value, ResultCallback onSaved) override {
        uploads.push_back(value);
        // Key, value and callback are captured by copy: the parameters are references that may be
        // gone by the time the answer runs on the next frame.
        Later([this, key, value, onSaved] {
            if (reachable) entries[key] = value;
            if (onSaved) onSaved(reachable);
        });
    }
    void LoadCloud(const std::string& key, CloudLoadCallback onLoaded) override {
        Later([this, key, onLoaded] {
            const auto entry = entries.find(key);
            // There are three outcomes: unreachable gives false and no text, a missing entry gives
            // true and no text, and a stored entry gives true and its text. The merge test relies
            // on the second one to stand for an account without a record.
            onLoaded(reachable, reachable && entry != entries.end() ? entry->second : std::string());
        });
    }
    void DeleteCloud(const std::string& key, ResultCallback onDeleted) override {
        Later([this, key, onDeleted] {
            // Erasing a key that is not there does nothing and still answers true.
            if (reachable) entries.erase(key);
            if (onDeleted) onDeleted(reachable);
        });
    }

private:
    void Later(std::function<void()> answer) { StartTask(Co_Later(std::move(answer))); }
    // The callable is taken by value so that it lives in the coroutine's own frame while the task
    // is suspended. A reference would point at Later's parameter, which is gone once Later has
    // returned.
    engine::Task Co_Later(std::function<void()> answer) {
        co_await engine::NextFrame();
        answer();
    }
};

/// The platform facade with the in-memory cloud under it, and an account record that outlives
/// the engine as the game's does. The device's copy holds `local` as a start finds it.
struct Rig {
    // `cloudText` left out means the cloud has no entry at all, while an empty string would be an
    // entry with empty text. The store is filled before ReadLocalCopy runs, so the record starts
    // out equal to `local`.
    explicit Rig(const CloudDataFormat& local = {}, std::optional<std::string> cloudText = std::nullopt) {
        engine::Object& facade = harness.Scenes().CreateObject("Platform");
        facade.AddComponent<orchard::Platform>();
        // Placed under the facade's own object, and before the first frame is stepped, so that it
        // is there when the facade looks for a backend.
        cloud = &harness.Scenes().CreateObject("Backend", &facade.GetTransform()).AddComponent<InMemoryCloud>();
        if (cloudText) cloud->entries[CloudData::kCloudKey] = *cloudText;
        engine::GetStore().SetString(CloudData::kLocalCopyKey, orchard::ToJson(local));
        record.ReadLocalCopy();
        // The listener is bound to this object's address, so a Rig has to stay where it was built.
        // The destructor unbinds it while the record is still alive.
        record.OnLoaded().AddListener<&Rig::CountLoaded>(this);
        // The facade picks its backend as it starts, on the first frame, long before a sign-in
        // asks the record to load.
        harness.StepFrames(1);
    }
    ~Rig() { record.OnLoaded().RemoveListener<&Rig::CountLoaded>(this); }

    void CountLoaded() { ++loadedCount; }
    // Reads the running engine's store, so what it returns is what Save or the merge wrote and not
    // what the record holds in memory.
    [[nodiscard]] std::string LocalCopy() const { return engine::GetStore().GetString(CloudData::kLocalCopyKey); }
    [[nodiscard]] std::string CloudText() const {
        const auto entry = cloud->entries.find(CloudData::kCloudKey);
        return entry == cloud->entries.end() ? std::string() : entry->second;
    }
    /// Loads as the facade does after sign-in, and lets every answer arrive.
    void LoadAndSettle() {
        record.Load();
        // One frame is not enough: the load's answer may start an upload, and that upload needs a
        // further frame before it reaches `entries`.
        harness.StepFrames(3);
    }

    // Declared ahead of the harness, so it is built first and destroyed after the engine has shut
    // down. Moving it below the harness would reverse that.
    CloudData record;
    int loadedCount = 0;
    orchard::testing::EngineHarness harness;
    // Points at a component owned by the harness's scene and is valid as long as the harness is.
    InMemoryCloud* cloud = nullptr;
};

// One rule explains the `uploads` column: the record goes up when the merged result differs from
// what the cloud returned, and stays home when they are equal.
TEST(CloudData, LoadMergesTheCloudsRecordWithThisDevicesAndSendsOnlyWhatTheCloudLacks) {
    struct Case {
        const char* what;
        std::optional<CloudDataFormat> cloud;
        CloudDataFormat local;
        CloudDataFormat merged;
        bool uploads;
    };
    // The braces hold device id, ad flag, best score, free ads, clear count and review. Numbers
    // merge to the larger one, so 1500 and 9 against 1200 and 4 give 1500 and 9 whichever side has
    // them. A flag set on either side stays set, and the cloud's device id fills an empty local
    // one.
    const Case cases[] = {
        {"the account has no record yet", std::nullopt, {"", true, 300, false, 2, false}, {"", true, 300, false, 2, false}, true},
        {"the cloud's best is higher", CloudDataFormat{"", true, 1500, false, 9, false}, {"", true, 1200, false, 4, false},
         {"", true, 1500, false, 9, false}, false},
        {"the cloud's best is lower", CloudDataFormat{"", true, 1200, false, 4, false}, {"", true, 1500, false, 9, false},
         {"", true, 1500, false, 9, false}, true},
        {"flags on either side", CloudDataFormat{"", false, 10, false, 1, true}, {"", false, 10, true, 1, false},
         {"", false, 10, true, 1, true}, true},
        {"the cloud's device id", CloudDataFormat{"phone-a", false, 50, false, 3, false}, {"", false, 40, false, 3, false},
         {"phone-a", false, 50, false, 3, false}, false},
    };
    for (const Case& c : cases) {
        // A new rig for each case gives fresh counters, a fresh cloud and a fresh store, so no
        // case sees what an earlier one left.
        Rig rig(c.local, c.cloud ? std::optional(orchard::ToJson(*c.cloud)) : std::nullopt);
        orchard::testing::LogCapture log;
        rig.LoadAndSettle();
        EXPECT_EQ(rig.record.ToFormat(), c.merged) << c.what;
        EXPECT_EQ(rig.loadedCount, 1) << c.what;
        EXPECT_TRUE(rig.record.IsCloudDataLoaded()) << c.what;
        // The cloud's text alone cannot settle this: sending a record identical to the cloud's
        // would leave the same text behind, so the calls themselves are counted.
        EXPECT_EQ(rig.cloud->uploads.size(), c.uploads ? 1u : 0u) << c.what;
        EXPECT_EQ(rig.CloudText(), orchard::ToJson(c.merged)) << c.what;
        EXPECT_EQ(rig.LocalCopy(), orchard::ToJson(c.merged)) << c.what;
        EXPECT_TRUE(log.Errors().empty() && log.Warnings().empty()) << c.what;

        // From now on the cloud's record is known, and every save goes there too.
        ++rig.record.ClearCount;
        // The raised clear count makes the record differ from what is already in the cloud.
        // Without it the comparison below would hold even if this save stayed on the device.
        rig.record.Save();
        rig.harness.StepFrames(2);
        EXPECT_EQ(rig.CloudText(), rig.LocalCopy()) << c.what;
    }
}

// The cloud holds 5000 and the device 1500, so an upload made without having read the cloud would
// lower the account's best.
TEST(CloudData, FailedLoadKeepsThisDevicesRecordAndSendsNothingThatRun) {
    const CloudDataFormat local{"", true, 1500, false, 9, false};
    const CloudDataFormat better{"", true, 5000, false, 40, false};
    Rig rig(local, orchard::ToJson(better));
    rig.cloud->reachable = false;
    orchard::testing::LogCapture log;
    rig.LoadAndSettle();
    EXPECT_EQ(rig.loadedCount, 1);
    // The flag is true after a failed load as well, so it tells that the load has been answered,
    // not that the cloud's record was read. Code that needs the latter cannot rely on it.
    EXPECT_TRUE(rig.record.IsCloudDataLoaded());
    EXPECT_EQ(rig.record.ToFormat(), local);
    EXPECT_EQ(log.Warnings().size(), 1u);

    // The network comes back during the run: a game that ends must still not replace the
    // better record this device never read.
    rig.cloud->reachable = true;
    rig.record.MaxScore = 1600;
    rig.record.Save();
    rig.harness.StepFrames(2);
    // With the network back an upload would succeed, so this shows that the record itself holds
    // back after the failed load.
    EXPECT_TRUE(rig.cloud->uploads.empty());
    EXPECT_EQ(rig.CloudText(), orchard::ToJson(better));
    // The device's copy does take the new best of 1600, so the player's progress is kept locally
    // even though nothing is sent.
    EXPECT_EQ(rig.LocalCopy(), orchard::ToJson(CloudDataFormat{"", true, 1600, false, 9, false}));
}

TEST(CloudData, CloudTextThatIsNoRecordKeepsThisDevicesRecordWithOneLogLine) {
    const CloudDataFormat local{"", false, 700, false, 5, true};
    // The texts are broken JSON, an array in place of an object, a negative score, a number
    // written as a string and a fractional count. One bad field is enough for the whole text to be
    // refused.
    for (const char* text : {"not json", "[1,2]", R"({"MaxScore":-5})", R"({"MaxScore":"900"})", R"({"ClearCount":4.5})"}) {
        Rig rig(local, std::string(text));
        orchard::testing::LogCapture log;
        rig.LoadAndSettle();
        EXPECT_EQ(rig.record.ToFormat(), local) << text;
        EXPECT_EQ(rig.loadedCount, 1) << text;
        // Errors and warnings are added together, so the level of the line is left open while its
        // number is fixed at one.
        EXPECT_EQ(log.Errors().size() + log.Warnings().size(), 1u) << text;

        rig.record.Save();
        rig.harness.StepFrames(2);
        // Text that cannot be read counts like a failed load: later saves stay on the device, and
        // whatever the cloud holds is left for something that may understand it.
        EXPECT_TRUE(rig.cloud->uploads.empty()) << text;
        EXPECT_EQ(rig.CloudText(), text) << text;
    }
}

// No frame is stepped until both saves and both loads have been made, so everything up to that
// point happens before the first answer can arrive.
TEST(CloudData, SavesBeforeTheLoadAnswersStayOnTheDeviceUntilTheMergedRecordGoesUpOnce) {
    Rig rig({}, orchard::ToJson(CloudDataFormat{"phone-a", true, 500, false, 10, false}));
    // A game ends before sign-in, another while the load is under way.
    rig.record.MaxScore = 800;
    rig.record.ClearCount = 1;
    rig.record.Save();
    rig.record.Load();
    rig.record.ClearCount = 2;
    rig.record.Save();
    // A second Load while the first is under way joins it: the listener is expected to hear one
    // answer below, not two.
    rig.record.Load();
    EXPECT_TRUE(rig.cloud->uploads.empty());
    EXPECT_FALSE(rig.record.IsCloudDataLoaded());
    // Both early saves reached the device's copy, the second replacing the first. The device id
    // and ad flag are still at their defaults because nothing from the cloud has been merged.
    EXPECT_EQ(rig.LocalCopy(), orchard::ToJson(CloudDataFormat{"", false, 800, false, 2, false}));

    rig.harness.StepFrames(3);
    // Fields are merged one by one, not by choosing the better record: the score is the device's
    // 800 over 500, while the clear count is the cloud's 10 over 2.
    const CloudDataFormat merged{"phone-a", true, 800, false, 10, false};
    EXPECT_EQ(rig.loadedCount, 1);
    EXPECT_EQ(rig.record.ToFormat(), merged);
    ASSERT_EQ(rig.cloud->uploads.size(), 1u);
    EXPECT_EQ(rig.CloudText(), orchard::ToJson(merged));
    EXPECT_EQ(rig.LocalCopy(), orchard::ToJson(merged));
}

// Load has to answer in these set-ups too, since whoever waits for the record would otherwise wait
// forever. The first block has a facade without a backend, the second part no facade at all.
TEST(CloudData, LoadAnswersWithoutABackendOrAFacade) {
    {
        // A facade that found no backend as it started: "Current Platform is not set."
        orchard::testing::EngineHarness harness;
        harness.Scenes().CreateObject("Platform").AddComponent<orchard::Platform>();
        harness.StepFrames(1);
        // AddListener takes a member function as its template argument, so even a simple counter
        // needs a small type around it.
        struct Heard {
            void Loaded() { ++count; }
            int count = 0;
        } heard;
        CloudData record;
        record.MaxScore = 40;
        record.OnLoaded().AddListener<&Heard::Loaded>(&heard);
        orchard::testing::LogCapture log;
        record.Load();
        EXPECT_EQ(heard.count, 0) << "answers come on a later frame";
        harness.StepFrames(1);
        EXPECT_EQ(heard.count, 1);
        // A load without a backend leaves the values in memory as they were.
        EXPECT_EQ(record.MaxScore, 40);
        EXPECT_TRUE(log.Errors().empty());
        record.OnLoaded().RemoveListener<&Heard::Loaded>(&heard);
    }
    CloudData record;
    orchard::testing::EngineHarness harness;
    orchard::testing::LogCapture log;
    record.Load();
    // Without a facade the flag is already set when Load returns: no frame is stepped here.
    EXPECT_TRUE(record.IsCloudDataLoaded());
}

// Three starts of the engine share one data folder, so a value can pass from one to the next
// through the files in that folder alone.
TEST(CloudData, ThisDevicesCopyOutlivesTheRunWithoutAnyPlatform) {
    orchard::testing::TemporaryFolder folder;
    engine::EngineOptions options;
    options.dataFolder = folder.Path();
    {
        CloudData record;
        orchard::testing::EngineHarness harness(options);
        orchard::testing::LogCapture log;
        record.MaxScore = 900;
        record.ClearCount = 3;
        record.Review = true;
        // With no platform present, Save still writes the local copy, and leaving the block shuts
        // the engine down on it.
        record.Save();
        harness.StepFrames(2);
        EXPECT_TRUE(log.Errors().empty());
    }
    {
        CloudData record;
        orchard::testing::EngineHarness harness(options);
        record.ReadLocalCopy();
        EXPECT_EQ(record.ToFormat(), (CloudDataFormat{"", false, 900, false, 3, true}));
        engine::GetStore().SetString(CloudData::kLocalCopyKey, "{\"MaxScore\":");
        // Flush puts the cut-off text on disk, so the third start finds a damaged copy.
        engine::GetStore().Flush();
    }
    CloudData record;
    orchard::testing::EngineHarness harness(options);
    orchard::testing::LogCapture log;
    record.ReadLocalCopy();
    // A damaged local copy yields the default record and one error line instead of stopping the
    // start or leaving half-read values.
    EXPECT_EQ(record.ToFormat(), CloudDataFormat{});
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(CloudData, DebugDeleteLeavesAFreshRecordInMemoryAndInTheCloud) {
    Rig rig({"", true, 300, true, 4, true}, orchard::ToJson(CloudDataFormat{"phone-a", true, 900, true, 7, true}));
    rig.LoadAndSettle();
    std::vector<int> bests;
    const auto onBest = [&](int best) { bests.push_back(best); };
    // Wraps the lambda in a type with a member function, the form AddListener needs.
    struct Listener {
        std::function<void(int)> hear;
        void Hear(int best) { hear(best); }
    } listener{onBest};
    // Added after the load has settled, so the change from 300 to the merged 900 is not heard and
    // the list begins with the reset.
    rig.record.OnMaxScoreChanged().AddListener<&Listener::Hear>(&listener);

    // The order matters: the delete is queued ahead of the save, so the fresh record lands last.
    // The other way round the cloud would end up with no entry instead of a default record.
    orchard::Platform::Instance()->DeleteCloud(CloudData::kCloudKey, nullptr);
    rig.record.Initialize();
    rig.record.Save();
    rig.harness.StepFrames(2);
    // The listener is a local that is destroyed before the rig, so it has to be unbound while both
    // still exist.
    rig.record.OnMaxScoreChanged().RemoveListener<&Listener::Hear>(&listener);
    EXPECT_EQ(rig.record.ToFormat(), CloudDataFormat{});
    EXPECT_EQ(rig.CloudText(), orchard::ToJson(CloudDataFormat{}));
    EXPECT_EQ(rig.LocalCopy(), orchard::ToJson(CloudDataFormat{}));
    // Initialize reports the drop from 900 to 0 once, and saving the fresh record adds no second
    // report.
    EXPECT_EQ(bests, std::vector<int>{0});
}

TEST(CloudData, ToStringListsTheSixFieldsForTheDebugTools) {
    CloudData record;
    // The text is compared to the last space: the device id line ends without one, the lines from
    // ad flag to clear count end with one, and nothing follows the review value.
    EXPECT_EQ(record.ToString(), "cloud data - \ndevice id: \nad flag: False \nmax score: 0 \nfree Ads: False \nclear count: 0 \nreview: False");
    record.SetData({"phone-a", true, 1200, false, 12, true});
    EXPECT_EQ(record.ToString(), "cloud data - \ndevice id: phone-a\nad flag: True \nmax score: 1200 \nfree Ads: False \nclear count: 12 \nreview: True");
}

}  // namespace
