/*
 * Hands the unscaled clock to the trail renderer every frame, looking it up anew and doing nothing
 * without one.
 */
#include "effects/TrailController.h"

#include "engine/Services.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"

namespace orchard {

void TrailController::Update() {
    if (auto* trail = GetComponent<engine::TrailRenderer>()) trail->SetTime(static_cast<float>(engine::GetTime().UnscaledTime()));
}

}  // namespace orchard
