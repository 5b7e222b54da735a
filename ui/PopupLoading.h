#pragma once

#include "ui/Popup.h"

namespace engine {
class Task;
class Transform;
}  // namespace engine

namespace orchard {

/// A turning ring over a dim screen while an ad is fetched. It blocks touches but neither pauses
/// the game nor sounds when it closes (see `Popup`).
class PopupLoading : public Popup {
public:
    struct Setup {
        engine::Transform* ring = nullptr;
        /// Degrees a second; negative turns clockwise.
        float speed = 0.0f;
    };

    explicit PopupLoading(Setup setup) : setup_(setup) {}

protected:
    void OnEnable() override;

private:
    engine::Task Co_Ring();

    Setup setup_;
};

}  // namespace orchard
