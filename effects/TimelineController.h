#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Task;
}

namespace orchard {

/// A scripted sequence: named steps, each run at its time after `Play`, on unscaled time, so a
/// sequence plays on while the game is paused. Playing again starts over.
class TimelineController : public engine::Component {
public:
    struct Step {
        double at = 0.0;
        std::string name;
        std::function<void()> action;
    };

    explicit TimelineController(std::vector<Step> steps);

    void Play();
    /// Ends the sequence where it is; the steps not yet run never run.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] const std::vector<Step>& Steps() const { return steps_; }

private:
    engine::Task Co_Play();

    std::vector<Step> steps_;
    bool playing_ = false;
};

}  // namespace orchard
