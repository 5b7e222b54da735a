/*
 * Stands in for a game service by failing each request that has a callback. The requests share one
 * path: `AnswerLater` gives the bound callback to `later_`, which starts a coroutine that runs it
 * one frame on. The caller has therefore returned before its callback runs, as with a real
 * backend.
 */
#include "online/NoPlatform.h"

#include "engine/tasks/Task.h"

namespace orchard {

namespace {

// Handed to the login callback as the reason for the failure.
constexpr const char* kNoBackend = "NotAuthenticated";

}  // namespace

NoPlatform::NoPlatform(PlatformKind kind) : kind_(kind), later_([this](std::function<void()> answer) { StartTask(Co_Answer(std::move(answer))); }) {}

// Takes `answer` by value so that the coroutine keeps its own copy while it is suspended.
engine::Task NoPlatform::Co_Answer(std::function<void()> answer) {
    co_await engine::NextFrame();
    answer();
}

void NoPlatform::Login(LoginCallback callback) { AnswerLater(later_, std::move(callback), false, std::string(kNoBackend)); }

void NoPlatform::LoadLeaderboard(const std::string&, int, LeaderboardPosition, LeaderboardUpdateCycle, LeaderboardCallback callback) {
    AnswerLater(later_, std::move(callback), false, static_cast<const LeaderboardData*>(nullptr));
}

void NoPlatform::ReportLeaderboard(const std::string&, std::int64_t, ResultCallback callback) { AnswerLater(later_, std::move(callback), false); }

void NoPlatform::LoadUsers(const std::vector<std::string>&, UsersCallback callback) {
    AnswerLater(later_, std::move(callback), static_cast<const std::vector<UserProfile>*>(nullptr));
}

void NoPlatform::SaveCloud(const std::string&, const std::string&, ResultCallback onSaved) { AnswerLater(later_, std::move(onSaved), false); }

void NoPlatform::LoadCloud(const std::string&, CloudLoadCallback onLoaded) { AnswerLater(later_, std::move(onLoaded), false, std::string()); }

void NoPlatform::DeleteCloud(const std::string&, ResultCallback onDeleted) { AnswerLater(later_, std::move(onDeleted), false); }

}  // namespace orchard
