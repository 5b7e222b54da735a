#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/events/Event.h"
#include "engine/log/Log.h"
#include "framework/VariableBase.h"

namespace orchard {

/// An observable variable: holds one value and raises its change events only when a write
/// actually changes it. The initial value comes from the designer's data and never changes; the
/// current value starts there and is reset to it when the variable becomes live.
///
/// Listeners run synchronously inside the write, after the value is stored, so each of them reads
/// the new value through `Value()`. A listener that writes again is served at once, depth first.
template <Boxable T>
class Variable : public VariableBase {
public:
    using ValueType = T;

    explicit Variable(T initialValue = T{}) : initialValue_(initialValue), runtimeValue_(std::move(initialValue)) {}

    [[nodiscard]] const T& Value() const { return runtimeValue_; }

    /// Stores `value`; when it differs from the old value, raises the typed event with it and
    /// then the untyped event. For floating point, NaN counts as equal to NaN, so writing NaN
    /// over NaN is no change.
    void SetValue(T value) {
        const T old = std::exchange(runtimeValue_, value);
        if (AreEqual(old, value)) return;
        // The event takes its own copy, so listeners later in this notification still receive
        // this value even if an earlier one writes another.
        onValueChanged_.Invoke(std::move(value));
        onBoxedValueChanged_.Invoke();
    }

    [[nodiscard]] const T& InitialValue() const { return initialValue_; }

    /// Raised with the new value after every change.
    [[nodiscard]] engine::Event<T>& OnValueChanged() { return onValueChanged_; }

    /// Raises both events with the current value, changed or not.
    void ForcedUpdate() {
        onValueChanged_.Invoke(runtimeValue_);
        onBoxedValueChanged_.Invoke();
    }

    [[nodiscard]] orchard::BoxedValue BoxedValue() const override { return runtimeValue_; }

    bool SetBoxedValue(const orchard::BoxedValue& value) override {
        const T* typed = value.TryGet<T>();
        if (typed == nullptr) {
            engine::Log::Error("Invalid conversion: cannot store a value of type {0} in a variable of type {1}",
                               value.TypeName(), TypeNameOf<T>());
            return false;
        }
        SetValue(*typed);
        return true;
    }

    void MakeLive() override { runtimeValue_ = initialValue_; }

private:
    static bool AreEqual(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

    T initialValue_;
    T runtimeValue_;
    engine::Event<T> onValueChanged_;
};

}  // namespace orchard
