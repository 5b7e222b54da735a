#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace orchard {

/// A tap at a screen point (pixels from the lower-left) when the run has lasted `at` seconds.
struct ScheduledTap {
    engine::Vector2 position;
    double at = 0.0;
};

/// Taps the screen on a schedule, as a finger would: down on one frame, up on the next. The
/// schedule counts the run's real time, which goes on while popups pause the game.
class ScriptedTaps : public engine::Component {
public:
    static constexpr int kFingerId = 11;

    explicit ScriptedTaps(std::vector<ScheduledTap> taps);

protected:
    void Update() override;

private:
    std::vector<ScheduledTap> taps_;
    std::size_t next_ = 0;
    bool fingerDown_ = false;
};

}  // namespace orchard
