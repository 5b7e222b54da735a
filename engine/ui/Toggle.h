#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// An on/off element: a click flips it, and its checkmark (or a switch's knob) shows only while it
/// is on. In a group, turning one on turns the others off.
class Toggle : public Selectable {
public:
    Toggle() = default;
    ~Toggle() override;

    [[nodiscard]] bool IsOn() const { return isOn_; }
    /// Raises `OnValueChanged` when the state changes; a group may keep its last toggle on.
    void SetIsOn(bool on) { Set(on, true); }
    /// As SetIsOn, without raising `OnValueChanged` here or in the group.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    [[nodiscard]] Event<bool>& OnValueChanged() { return onValueChanged_; }

    /// Shown only while on; the caller keeps it alive as long as the toggle (a child, usually).
    [[nodiscard]] Graphic* Checkmark() const { return checkmark_; }
    void SetCheckmark(Graphic* checkmark);
    [[nodiscard]] ToggleGroup* Group() const { return group_; }
    /// Joins a group (nullptr leaves it); joining while on turns the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowCheckmark();

    Graphic* checkmark_ = nullptr;
    ToggleGroup* group_ = nullptr;
    bool isOn_ = false;
    Event<bool> onValueChanged_;
};

}  // namespace engine
