#pragma once

#include "engine/core/Component.h"
#include "gameplay/scene/ViewFraming.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace orchard {

class GameEventVector2;
struct GameTuning;

/// Frames the play field for the screen as it is now (`FrameView`, above the banner's band):
/// points the camera, and spreads the backdrop and the flash over the whole view. Again whenever
/// the screen changes size, so a resized desktop window shows what a start at its size shows.
class ViewFramer : public engine::Component {
public:
    struct Setup {
        const GameTuning* tuning = nullptr;
        engine::Camera* camera = nullptr;
        /// Both cover the whole view, whatever its shape.
        engine::SpriteRenderer* backdrop = nullptr;
        engine::SpriteRenderer* flash = nullptr;
        GameEventVector2* screenSizeChangedEvent = nullptr;
    };

    explicit ViewFramer(const Setup& setup) : setup_(setup) {}

    /// The framing of the screen as it is now.
    [[nodiscard]] static ViewFraming FramingOfScreen(const GameTuning& tuning);
    /// Frames the view for the screen as it is now.
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScreenSizeChanged(engine::Vector2 size);

    Setup setup_;
};

}  // namespace orchard
