#include "ui/PopupLoading.h"

#include <cmath>

#include "engine/Services.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

namespace orchard {

void PopupLoading::OnEnable() {
    Popup::OnEnable();
    StartTask(Co_Ring());
}

engine::Task PopupLoading::Co_Ring() {
    for (;;) {
        // From the time since start rather than added up per frame, so the ring never drifts and
        // shows the same angle whenever it is shown; unscaled, as a pause elsewhere must not stop it.
        const double degrees = std::fmod(static_cast<double>(setup_.speed) * engine::GetTime().UnscaledTime(), 360.0);
        setup_.ring->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(degrees)});
        co_await engine::NextFrame();
    }
}

}  // namespace orchard
