#pragma once

#include <cstdint>

#include "effects/RiseAndFade.h"
#include "engine/core/Component.h"

namespace engine {
class Task;
class Text;
}  // namespace engine

namespace orchard {

/// A floating "+N" that marks a payment: it pops in, rises and fades, then goes back to the
/// pool. It runs on game time, or on real time when it marks a payment made while a popup has
/// the game paused.
class CoinText : public engine::Component {
public:
    static constexpr float kLifetime = 1.5f;

    /// The rise-and-fade, as functions of the seconds since the text appeared.
    using Run = RiseAndFade;

    /// `text` is a child of this element: the run moves it, so the element keeps its place.
    CoinText(engine::Text& text, Run run) : text_(text), run_(std::move(run)) {}

    /// Shows the amount with a plus sign.
    void SetValue(std::int32_t amount);
    /// Runs on real time (true) or game time (false, the state on every enable).
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

protected:
    void OnEnable() override;

private:
    engine::Task Co_Run();

    engine::Text& text_;
    Run run_;
    bool unscaled_ = false;
};

}  // namespace orchard
