#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace orchard {

class VariableBool;

/// One on/off setting of a panel: its on look, and its off look drawn over it and shown exactly
/// while the setting is off, as is a mark struck over the setting's icon. Pressing the on look turns the setting off, pressing the off look turns
/// it on, and either clicks (after the change, so turning sound effects on clicks and turning them
/// off does not).
class SettingSwitch : public engine::Component {
public:
    SettingSwitch(VariableBool& setting, engine::Button& onLook, engine::Button& offLook, engine::Object& offMark)
        : setting_(&setting), onLook_(&onLook), offLook_(&offLook), offMark_(&offMark) {}

    [[nodiscard]] engine::Button& OnLook() const { return *onLook_; }
    [[nodiscard]] engine::Button& OffLook() const { return *offLook_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TurnOff();
    void TurnOn();
    void Show(bool on);
    void Set(bool on);

    VariableBool* setting_;
    engine::Button* onLook_;
    engine::Button* offLook_;
    engine::Object* offMark_;
};

}  // namespace orchard
