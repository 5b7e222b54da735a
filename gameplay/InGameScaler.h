#pragma once

#include "engine/core/Component.h"

namespace orchard {

class GameEventVector2;

/// Scales its object with the screen's width-to-height ratio, capped so that wide screens do
/// not blow it up; again whenever the screen size changes.
class InGameScaler : public engine::Component {
public:
    struct Setup {
        GameEventVector2* screenSizeChangedEvent = nullptr;
        /// The largest width-to-height ratio taken into account.
        float limitRatio = 0.65f;
        /// Extra factor on the scale.
        float additional = 1.1f;
    };

    explicit InGameScaler(const Setup& setup) : setup_(setup) {}

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnScreenSizeChanged(engine::Vector2 size);
    void ApplyRatio();

    Setup setup_;
};

}  // namespace orchard
