#pragma once

#include "engine/core/Component.h"

namespace orchard {

class GameEventVector2;

/// Raises the shared screen-size-changed event with the new size whenever the screen changes size.
class ScreenSizeReporter : public engine::Component {
public:
    explicit ScreenSizeReporter(GameEventVector2& screenSizeChanged) : screenSizeChanged_(screenSizeChanged) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResized(int width, int height);

    GameEventVector2& screenSizeChanged_;
};

}  // namespace orchard
