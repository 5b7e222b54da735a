#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "layout/MaintainRatioKind.h"

namespace engine {
class RectTransform;
class Task;
}  // namespace engine

namespace orchard {

class UIScaler;

/// Keeps its element's sides in a fixed ratio: once the driving side differs from its size when
/// the component was enabled, the other side follows it every frame, and the scalers of the
/// element's direct children refit.
class RectTransformEx : public engine::Component {
public:
    struct Setup {
        MaintainRatioKind maintainRatio = MaintainRatioKind::None;
        /// Width and height proportions.
        engine::Vector2 ratio{1.0f, 1.0f};
        /// Added to the sides after the ratio, in canvas units; 0 on the driving side.
        engine::Vector2 fixedAdditionalSize;
    };

    explicit RectTransformEx(const Setup& setup) : setup_(setup) {}

    /// Raised on every frame on which the driving side differs from its size at enabling.
    [[nodiscard]] engine::Event<>& OnSizeDeltaChangedEvent() { return onSizeDeltaChangedEvent_; }
    /// Sets the following side from the driving one.
    void MaintainRatio();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSizeDeltaChanged();
    engine::Task Co_WatchSize();

    Setup setup_;
    engine::RectTransform* rectTransform_ = nullptr;
    std::vector<UIScaler*> scalers_;
    engine::Vector2 oldSize_;
    engine::Event<> onSizeDeltaChangedEvent_;
};

}  // namespace orchard
