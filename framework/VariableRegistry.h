#pragma once

#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "framework/NamedObjects.h"
#include "framework/VariableBase.h"

namespace orchard {

/// The game's observable variables, created from designer data and shared by name: every
/// component that names a variable gets the same object. The data is one JSON object with an
/// entry per variable,
///
///     { "Score": { "type": "Int", "initial": 0 }, "Language": { "type": "Language", "initial": "English" } }
///
/// where `type` is one of Bool, Byte, Char, Short, Int, Long, Float, Double, String, Object and
/// Language, and `initial` is a JSON value of that type: a boolean, an integer in the type's
/// range, a number, a text, a one-character text for Char, a language name, and null for Object
/// (data cannot refer to an object).
class VariableRegistry {
public:
    /// Adds the variables that `root` declares. Each faulty entry gives one error line naming
    /// `source` and is skipped; the others load. A name already known keeps its object. A data
    /// file is read with `ReadJsonFile`: `if (auto root = ReadJsonFile(path)) registry.Load(*root, path.string());`
    void Load(const nlohmann::json& root, std::string_view source);

    /// The variable named `name`; an unknown name or a variable of another class gives one
    /// error line and null.
    template <typename V>
        requires std::is_base_of_v<VariableBase, V>
    [[nodiscard]] V* Get(std::string_view name) const {
        return variables_.Get<V>(name);
    }

    /// The variable named `name`, whatever its type; an unknown name gives one error line and null.
    [[nodiscard]] VariableBase* Find(std::string_view name) const { return variables_.Find(name); }

    /// Brings every variable to life at start: each takes its initial value, silently.
    void MakeAllLive();

private:
    NamedObjects<VariableBase> variables_{"variable"};
};

}  // namespace orchard
