#pragma once

#include "engine/events/Event.h"
#include "framework/BoxedValue.h"

namespace orchard {

/// An observable variable of any type, for code that treats all variables alike (putting any
/// variable's value into a text, loading variables from data). A variable is a shared object that
/// components refer to by pointer, so it can be neither copied nor moved.
class VariableBase {
public:
    VariableBase() = default;
    VariableBase(const VariableBase&) = delete;
    VariableBase& operator=(const VariableBase&) = delete;
    virtual ~VariableBase() = default;

    /// The current value with its type.
    [[nodiscard]] virtual orchard::BoxedValue BoxedValue() const = 0;

    /// Stores a value of the variable's own type and notifies as a typed write does. A value of
    /// any other type is refused: nothing is stored, no event is raised, one error line is logged
    /// and the result is false.
    virtual bool SetBoxedValue(const orchard::BoxedValue& value) = 0;

    /// Brings the variable to life: the current value becomes the initial value, silently.
    /// Components that need the starting value read it when they are enabled.
    virtual void MakeLive() = 0;

    /// Raised after every change of the value, after the typed event.
    [[nodiscard]] engine::Event<>& OnBoxedValueChanged() { return onBoxedValueChanged_; }

protected:
    engine::Event<> onBoxedValueChanged_;
};

}  // namespace orchard
