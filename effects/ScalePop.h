#pragma once

#include "engine/core/Component.h"
#include "engine/core/Curve.h"

namespace orchard {

/// The spring of a fruit's pop-in. The fruit grows its body picture in on a straight line; this
/// node sits between the fruit and that picture and scales so that what shows follows `shown`
/// (unscaled seconds since enabling to the picture's shown scale): past full size, then settling
/// on it. It divides by the picture's own scale after the fruit's tasks have run each frame, so
/// it follows the pop-in's timing whatever it is, and stands at exactly 1 once `shown` ends.
class ScalePop : public engine::Component {
public:
    ScalePop(engine::Transform& picture, engine::Curve shown, float seconds)
        : picture_(picture), shown_(std::move(shown)), seconds_(seconds) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetScale(float scale);

    engine::Transform& picture_;
    engine::Curve shown_;
    float seconds_;
    double startedAt_ = 0.0;
    bool popping_ = false;
};

}  // namespace orchard
