#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace orchard {

/// The title screen: the artwork across the safe area's width, a background that covers the
/// screen, and a start button that goes to the game.
class Title : public engine::Component {
public:
    /// How far the background reaches past the screen's height, in canvas units.
    static constexpr float kBackgroundMargin = 100.0f;

    Title(engine::Image& titleImage, engine::Image& backgroundImage, engine::Button& startButton)
        : titleImage_(titleImage), backgroundImage_(backgroundImage), startButton_(startButton) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartGame();

    engine::Image& titleImage_;
    engine::Image& backgroundImage_;
    engine::Button& startButton_;
};

}  // namespace orchard
