#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "framework/Language.h"
#include "framework/ObjectRef.h"

namespace orchard {

namespace detail {

template <typename T, typename Variant>
struct IsAlternativeOf;

template <typename T, typename... Alternatives>
struct IsAlternativeOf<T, std::variant<Alternatives...>> : std::bool_constant<(std::is_same_v<T, Alternatives> || ...)> {};

// Index 0 is the empty state; the others are the value types that variables and data can hold.
using BoxedStorage = std::variant<std::monostate, bool, std::uint8_t, char16_t, std::int16_t, std::int32_t, std::int64_t,
                                  float, double, std::string, ObjectRef, Language>;

}  // namespace detail

/// A value type that a boxed value, and so a variable, can hold.
template <typename T>
concept Boxable = !std::is_same_v<T, std::monostate> && detail::IsAlternativeOf<T, detail::BoxedStorage>::value;

/// A value of any boxable type that remembers its type, as variables hand it to code that treats
/// every variable alike. It never converts: a value is read back only as the type it was made
/// from, so `BoxedValue(std::int32_t{5})` is not a 64-bit integer. A default-made one is empty.
class BoxedValue {
public:
    BoxedValue() = default;

    template <Boxable T>
    BoxedValue(T value) : storage_(std::move(value)) {}  // NOLINT: implicit, like boxing

    BoxedValue(const char* text) : storage_(std::string(text)) {}  // NOLINT: implicit, like boxing
    BoxedValue(std::string_view text) : storage_(std::string(text)) {}  // NOLINT: implicit, like boxing

    [[nodiscard]] bool IsEmpty() const { return std::holds_alternative<std::monostate>(storage_); }

    /// The value when it is a `T`, otherwise null.
    template <Boxable T>
    [[nodiscard]] const T* TryGet() const {
        return std::get_if<T>(&storage_);
    }

    /// The ordinary text form: decimal integers without grouping, text unchanged, "True" or
    /// "False", the language's name, a code unit as its character, floats in their shortest
    /// exact form, "Null" or "Object" for a reference, and nothing when empty.
    [[nodiscard]] std::string Text() const;

    /// The name of the held type as data spells it ("Int", "String", "Language"); "None" when empty.
    [[nodiscard]] std::string_view TypeName() const;

private:
    detail::BoxedStorage storage_;
};

/// The data name of a boxable type, as `BoxedValue::TypeName` gives it.
template <Boxable T>
[[nodiscard]] std::string_view TypeNameOf() {
    return BoxedValue(T{}).TypeName();
}

}  // namespace orchard
