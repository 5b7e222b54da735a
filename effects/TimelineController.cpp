/*
 * Sorts the steps by time once; a single task then walks them, waiting for each one's moment
 * before running its action.
 */
#include "effects/TimelineController.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

namespace orchard {

TimelineController::TimelineController(std::vector<Step> steps) : steps_(std::move(steps)) {
    // Stable, so steps with equal times run in the order they were given.
    std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
}

void TimelineController::Play() {
    GetObject().SetActive(true);
    StopAllTasks();
    StartTask(Co_Play());
}

void TimelineController::Stop() {
    StopAllTasks();
    // A stopped task never reaches its own reset of this flag.
    playing_ = false;
}

engine::Task TimelineController::Co_Play() {
    playing_ = true;
    const double start = engine::GetTime().UnscaledTime();
    for (const Step& step : steps_) {
        // Measured from the start of the play, not from the previous step, so late frames do not
        // add up; a step already due runs at once.
        const double wait = start + step.at - engine::GetTime().UnscaledTime();
        if (wait > 0.0) co_await engine::WaitUnscaledSeconds(wait);
        if (step.action) step.action();
    }
    playing_ = false;
}

}  // namespace orchard
