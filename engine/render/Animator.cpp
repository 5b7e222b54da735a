/*
 * Runs sprite animations as tasks: `Play` looks up a state by name and replaces the running task
 * with `Co_Run`, which derives the frame from elapsed time and hands it to the sprite renderer.
 * Integer parameters select which variant's frames are shown.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

namespace engine {

void Animator::Play(std::string_view name) {
    const auto state = std::find_if(states_.begin(), states_.end(), [name](const State& s) { return s.name == name; });
    // An unknown name leaves the current animation running.
    if (state == states_.end()) return;
    current_ = state->name;
    StopAllTasks();
    // The task keeps a reference to the state, so the elements of `states_` must stay in place
    // while it runs. Playing the current state again restarts it from its first frame.
    StartTask(Co_Run(*state));
}

void Animator::SetInteger(std::string_view parameter, int value) {
    const auto found = parameters_.find(parameter);
    if (found != parameters_.end()) {
        found->second = value;
    } else {
        parameters_.emplace(std::string(parameter), value);
    }
}

int Animator::GetInteger(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

const std::vector<std::shared_ptr<const Sprite>>* Animator::FramesOf(const State& state) const {
    if (state.variants.empty()) return nullptr;
    const int variant = state.variantParameter.empty() ? 0 : GetInteger(state.variantParameter);
    // Out-of-range values use the nearest variant: 7 with three variants picks index 2.
    return &state.variants[static_cast<std::size_t>(std::clamp(variant, 0, static_cast<int>(state.variants.size()) - 1))];
}

Task Animator::Co_Run(const State& state) {
    auto* renderer = GetComponent<SpriteRenderer>();
    float clock = 0.0f;
    for (;;) {
        // The variant is read every frame, so a parameter set after the start still takes effect.
        const auto* frames = FramesOf(state);
        if (renderer == nullptr || frames == nullptr || frames->empty()) co_return;
        // At 10 frames per second, 0.45 seconds gives frame 4; with four frames a loop wraps to 0,
        // while a single run stays on the last frame and ends.
        auto frame = static_cast<std::size_t>(clock * state.framesPerSecond);
        if (frame >= frames->size()) {
            if (!state.loop) {
                renderer->SetSprite(frames->back());
                co_return;
            }
            frame %= frames->size();
        }
        renderer->SetSprite((*frames)[frame]);
        co_await NextFrame();
        clock += GetTime().DeltaTime();
    }
}

}  // namespace engine
