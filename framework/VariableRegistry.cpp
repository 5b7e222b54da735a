/*
 * Turns a JSON object of designer data into typed variables held by name. Load walks the entries;
 * CreateFromEntry checks the shape of one, finds its type name in a table of classes and calls
 * that class's create function, which converts the initial value. A failed conversion travels up
 * as an empty optional, then as a null pointer, and ends as one error line while the loop goes on.
 */
#include "framework/VariableRegistry.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/CodeUnit.h"
#include "framework/Variables.h"

namespace orchard {

namespace {

using nlohmann::json;

template <typename T>
std::optional<T> ValueFromJson(const json& value) {
    // bool and char16_t are integral types to the language, so their branches must stand before
    // the integral one; after it, Bool would take numbers and Char a bare code.
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::is_same_v<T, char16_t>) {
        if (value.is_string()) return CodeUnitFromUtf8(value.get_ref<const std::string&>());
    } else if constexpr (std::is_integral_v<T>) {
        // The library counts unsigned numbers as integers too, so this test comes first:
        // 18446744073709551615 read as a signed 64-bit value would turn into -1 and pass the range
        // check for Int.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (std::in_range<T>(number)) return static_cast<T>(number);
        } else if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (std::in_range<T>(number)) return static_cast<T>(number);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number()) {
            const auto number = value.get<double>();
            // Converting a double outside float's range is undefined, so 1e39 is refused for Float
            // here, before the cast.
            if (std::abs(number) <= std::numeric_limits<T>::max()) return static_cast<T>(number);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, ObjectRef>) {
        if (value.is_null()) return ObjectRef();
    } else if constexpr (std::is_same_v<T, Language>) {
        if (value.is_string()) return ParseLanguage(value.get_ref<const std::string&>());
    }
    return std::nullopt;
}

template <typename V>
std::unique_ptr<VariableBase> Create(const json& initial) {
    // Tests whether a value is present, not what it is: an initial false or 0 still creates its
    // variable.
    if (auto value = ValueFromJson<typename V::ValueType>(initial)) return std::make_unique<V>(std::move(*value));
    return nullptr;
}

struct VariableClass {
    std::string_view typeName;
    std::unique_ptr<VariableBase> (*create)(const json& initial);
};

template <typename V>
VariableClass ClassOf() {
    return {TypeNameOf<typename V::ValueType>(), &Create<V>};
}

const VariableClass* FindClass(std::string_view typeName) {
    // Built on the first call and kept until the program ends, so the returned pointers stay
    // valid.
    static const VariableClass classes[] = {
        ClassOf<VariableBool>(),  ClassOf<VariableByte>(),   ClassOf<VariableChar>(),   ClassOf<VariableShort>(),
        ClassOf<VariableInt>(),   ClassOf<VariableLong>(),   ClassOf<VariableFloat>(),  ClassOf<VariableDouble>(),
        ClassOf<VariableString>(), ClassOf<VariableObject>(), ClassOf<VariableLanguage>(),
    };
    for (const VariableClass& variableClass : classes) {
        if (variableClass.typeName == typeName) return &variableClass;
    }
    return nullptr;
}

// One error line for a faulty entry, or the variable it declares.
std::unique_ptr<VariableBase> CreateFromEntry(const std::string& name, const json& entry, std::string_view source) {
    // Indexing a const JSON object by a missing key is undefined, so each contains test precedes
    // the lookup it guards.
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() || !entry.contains("initial")) {
        engine::Log::Error("{0}: variable '{1}' needs a \"type\" text and an \"initial\" value; skipped", source, name);
        return nullptr;
    }
    const auto& typeName = entry["type"].get_ref<const std::string&>();
    const VariableClass* variableClass = FindClass(typeName);
    if (variableClass == nullptr) {
        engine::Log::Error("{0}: variable '{1}' has the unknown type '{2}'; skipped", source, name, typeName);
        return nullptr;
    }
    auto variable = variableClass->create(entry["initial"]);
    if (variable == nullptr) {
        // By default dump throws on text that is not valid UTF-8; the replace handler keeps the
        // error line from raising an error itself.
        engine::Log::Error("{0}: variable '{1}' has the initial value {2}, which is not a valid {3}; skipped", source,
                           name, entry["initial"].dump(-1, ' ', false, json::error_handler_t::replace), typeName);
    }
    return variable;
}

}  // namespace

void VariableRegistry::Load(const json& root, std::string_view source) {
    if (!root.is_object()) {
        engine::Log::Error("{0}: the variables must be one JSON object of entries by name; nothing loaded", source);
        return;
    }
    for (const auto& [name, entry] : root.items()) {
        if (auto variable = CreateFromEntry(name, entry, source)) {
            // Read before the call below, because arguments are evaluated in no fixed order and
            // the pointer may already have been moved from.
            const std::string_view typeName = variable->BoxedValue().TypeName();
            variables_.Add(name, typeName, std::move(variable));
        }
    }
}

void VariableRegistry::MakeAllLive() {
    variables_.ForEach([](VariableBase& variable) { variable.MakeLive(); });
}

}  // namespace orchard

