/*
 * Starts a game run on the test harness and turns callback answers into plain return values. The
 * constructor loads the data, sets the online options and only then loads the title scene. The
 * calls that wait step frames through StepUntil until the answer is in or the frame limit is
 * reached.
 */
#include "tests/online/OnlineRun.h"

#include <memory>

#include "engine/scene/SceneManager.h"
#include "ui/scene/TitleScene.h"

namespace orchard::testing {

namespace {

engine::EngineOptions WithDataFolder(engine::EngineOptions options, const std::filesystem::path& dataFolder) {
    if (!dataFolder.empty()) options.dataFolder = dataFolder;
    return options;
}

}  // namespace

OnlineRun::OnlineRun(const OnlineOptions& online, const std::filesystem::path& dataFolder, engine::EngineOptions options)
    : harness(WithDataFolder(options, dataFolder)) {
    data.Load();
    data.onlineForRun = online;
    RegisterTitleScene(harness.Scenes(), data);
    harness.Scenes().LoadScene(kTitleSceneName);
}

// Members are destroyed in reverse order, data before harness, so the scenes' objects must go here
// while the data handed to the title scene still exists.
OnlineRun::~OnlineRun() { harness.Scenes().DestroyAll(); }

bool OnlineRun::StepUntil(const std::function<bool()>& done, int mostFrames) {
    for (int frame = 0; frame < mostFrames && !done(); ++frame) harness.StepFrames(1);
    return done();
}

bool OnlineRun::SignIn() {
    // Before the first frames a sign-in may not have begun, and IsSigningIn() alone would end the
    // wait too early.
    StepUntil([this] { return !Service().IsSigningIn() && harness.Time().FrameCount() > 1; });
    return Facade().Authenticated();
}

std::optional<bool> OnlineRun::Report(std::int64_t score) {
    // Shared with the callback, so an answer arriving after StepUntil gave up still writes into
    // live memory.
    auto answer = std::make_shared<std::optional<bool>>();
    Facade().ReportLeaderboard(Facade().ScoreLeaderboardId(), score, [answer](bool reported) { *answer = reported; });
    StepUntil([answer] { return answer->has_value(); });
    return *answer;
}

std::optional<LeaderboardData> OnlineRun::Page(LeaderboardPosition position, LeaderboardUpdateCycle cycle, int rowCount) {
    auto answered = std::make_shared<bool>(false);
    auto page = std::make_shared<std::optional<LeaderboardData>>();
    Facade().LoadLeaderboard(Facade().ScoreLeaderboardId(), rowCount, position, cycle, [answered, page](bool, const LeaderboardData* data) {
        *answered = true;
        if (data) *page = *data;
    });
    StepUntil([answered] { return *answered; });
    return *page;
}

sdk::ServiceClock ClockAt(const std::int64_t& utcSeconds) {
    return [&utcSeconds] { return utcSeconds; };
}

}  // namespace orchard::testing
