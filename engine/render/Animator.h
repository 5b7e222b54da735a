#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;
class Task;

/// Plays named animation states on its object's sprite renderer: each state is a flipbook with
/// variants, and the integer parameter a state names picks the variant (so one state can look
/// different on different objects). Runs on game time.
class Animator : public Component {
public:
    struct State {
        std::string name;
        /// The parameter that picks the variant; empty for a state with one look.
        std::string variantParameter;
        /// Each variant's pictures, shown one after another.
        std::vector<std::vector<std::shared_ptr<const Sprite>>> variants;
        float framesPerSecond = 12.0f;
        bool loop = true;
    };

    explicit Animator(std::vector<State> states) : states_(std::move(states)) {}

    /// Starts the first state called `name` from its beginning; an unknown name does nothing.
    void Play(std::string_view name);
    void SetInteger(std::string_view parameter, int value);
    [[nodiscard]] int GetInteger(std::string_view parameter) const;
    /// The state playing, or empty.
    [[nodiscard]] const std::string& CurrentState() const { return current_; }

private:
    Task Co_Run(const State& state);
    [[nodiscard]] const std::vector<std::shared_ptr<const Sprite>>* FramesOf(const State& state) const;

    std::vector<State> states_;
    std::map<std::string, int, std::less<>> parameters_;
    std::string current_;
};

}  // namespace engine
