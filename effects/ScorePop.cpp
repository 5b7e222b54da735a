/*
 * Sets the label, then lets one task feed the elapsed game time to the curves each frame until the
 * lifetime is over.
 */
#include "effects/ScorePop.h"

#include "engine/Services.h"
#include "engine/core/Format.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace orchard {

void ScorePop::Show(std::int32_t points) {
    text_.SetValue(engine::Format("+{0}", points));
    // An earlier run must end first, or it would hide the object partway through this one.
    StopAllTasks();
    StartTask(Co_Run());
}

engine::Task ScorePop::Co_Run() {
    float seconds = 0.0f;
    while (seconds < lifetime_) {
        run_.Apply(text_, seconds);
        co_await engine::NextFrame();
        seconds += engine::GetTime().DeltaTime();
    }
    GetObject().SetActive(false);
}

}  // namespace orchard
