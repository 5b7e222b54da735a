#pragma once

#include <cstdint>

#include "effects/RiseAndFade.h"
#include "engine/core/Component.h"

namespace engine {
class Task;
class Text;
}  // namespace engine

namespace orchard {

/// The "+N" of a merge's points: it pops up where it is put, rises and fades on game time (so it
/// stands still while a popup pauses the game), then hides its object until it is shown again.
class ScorePop : public engine::Component {
public:
    /// `text` is a child of this element: the run moves it, so the element keeps its place.
    ScorePop(engine::Text& text, RiseAndFade run, float lifetime) : text_(text), run_(std::move(run)), lifetime_(lifetime) {}

    /// Shows `points` from the start of the run; the object must be active.
    void Show(std::int32_t points);
    [[nodiscard]] const engine::Text& Label() const { return text_; }
    [[nodiscard]] float Lifetime() const { return lifetime_; }

protected:
    void OnDisable() override { StopAllTasks(); }

private:
    engine::Task Co_Run();

    engine::Text& text_;
    RiseAndFade run_;
    float lifetime_;
};

}  // namespace orchard
