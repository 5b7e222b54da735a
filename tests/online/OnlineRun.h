#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "gameplay/DesignerData.h"
#include "online/Platform.h"
#include "sdk/gameservice/GameService.h"
#include "tests/common/EngineHarness.h"

namespace orchard::testing {

/// One install of the game started on a headless engine: the data of data/, the run's online
/// options, and the title scene with every long-lived manager, the platform facade among them,
/// before its first frame (a test may set the service's clock first). `dataFolder` is the
/// install's device; a fresh one when empty.
class OnlineRun {
public:
    explicit OnlineRun(const OnlineOptions& online, const std::filesystem::path& dataFolder = {}, engine::EngineOptions options = {});
    OnlineRun(const OnlineRun&) = delete;
    OnlineRun& operator=(const OnlineRun&) = delete;
    ~OnlineRun();

    [[nodiscard]] Platform& Facade() const { return *Platform::Instance(); }
    [[nodiscard]] sdk::GameService& Service() const { return *Facade().GetGameService(); }
    /// Runs frames until `done` holds, at most `mostFrames`; whether it came to hold.
    bool StepUntil(const std::function<bool()>& done, int mostFrames = 120);
    /// Runs frames until the start-up sign-in has answered; whether it signed in.
    bool SignIn();
    /// Reports a score through the facade and waits for the answer.
    std::optional<bool> Report(std::int64_t score);
    /// A page of the score board through the facade, nothing when it failed.
    std::optional<LeaderboardData> Page(LeaderboardPosition position, LeaderboardUpdateCycle cycle, int rowCount = Platform::kTopRows);

    EngineHarness harness;
    DesignerData data;
};

/// The service's clock at `utcSeconds`, for a test that moves it.
[[nodiscard]] sdk::ServiceClock ClockAt(const std::int64_t& utcSeconds);

}  // namespace orchard::testing
