#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on (tabs, exclusive options). Unless switching off is
/// allowed, exactly one stays on: the last one on cannot be turned off, and the first toggle is
/// turned on when the group starts with none.
class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    ~ToggleGroup() override;

    [[nodiscard]] bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow);
    [[nodiscard]] bool AnyTogglesOn() const { return FirstOn() != nullptr; }
    /// The toggle that is on, or nullptr.
    [[nodiscard]] Toggle* FirstOn() const;
    [[nodiscard]] const std::vector<Toggle*>& Toggles() const { return toggles_; }

protected:
    void Start() override { EnsureValidState(); }

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    [[nodiscard]] bool AllowsTurningOff(const Toggle& toggle) const;
    void TurnOffAllBut(const Toggle& keep, bool notify);
    void EnsureValidState();

    std::vector<Toggle*> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
