#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace orchard {

/// Two bars that frame the box during the last chance: one slides down from above the screen to
/// a marker over the box, one up from below to a marker under it, and both slide away again.
/// Slides count real time, since the game is paused meanwhile, and wait while the application
/// is in the background or the last-chance sequence is not running. The hint to the player shows
/// from a slide in until the bars are out again.
class LetterBox : public engine::Component {
public:
    /// Where the bars rest off screen, in canvas units.
    static constexpr float kTopRestY = 3000.0f;
    static constexpr float kBottomRestY = -758.0f;

    struct Setup {
        engine::RectTransform* topPanel = nullptr;
        engine::RectTransform* bottomPanel = nullptr;
        engine::Transform* topTarget = nullptr;
        engine::Transform* bottomTarget = nullptr;
        /// Hidden while the bars are out, so that a game that never shows it never loads a font.
        engine::Object* hint = nullptr;
    };

    explicit LetterBox(const Setup& setup) : setup_(setup) {}

    /// Slides the bars in over `duration` seconds, stopping a slide out where it is; `callback`
    /// runs once when the bars are in.
    void LetterboxIn(float duration, std::optional<engine::Listener<>> callback);
    /// Slides the bars out, stopping a slide in where it is; `callback` runs once when they are out.
    void LetterboxOut(float duration, std::optional<engine::Listener<>> callback);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Slide {
        engine::Vector2 topFrom, topTo, bottomFrom, bottomTo;
    };

    /// Advances one slide; true when it finished this frame.
    bool Advance(float& tick, const Slide& slide, engine::Event<>& callback);
    void Place(const Slide& slide, float t);

    Setup setup_;
    engine::Canvas* canvas_ = nullptr;
    float duration_ = 0.0f;
    float inTick_ = 0.0f;
    float outTick_ = 0.0f;
    Slide in_{};
    Slide out_{};
    bool inFlag_ = false;
    bool outFlag_ = false;
    engine::Event<> inCallback_;
    engine::Event<> outCallback_;
};

}  // namespace orchard
