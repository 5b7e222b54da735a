#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A pressable element: tints its own picture or text while pressed or disabled, and raises `OnClick` when
/// a touch that went down on it comes up on it without having scrolled anything.
class Button : public Selectable {
public:
    [[nodiscard]] Event<>& OnClick() { return onClick_; }
    /// A click as a finger gives it (a key standing in for the button): raised only while the
    /// button takes clicks.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;

private:
    Event<> onClick_;
};

}  // namespace engine
