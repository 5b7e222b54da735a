/*
 * Gives a boxed value its text and type name according to which alternative the variant holds.
 */
#include "framework/BoxedValue.h"

#include <array>

#include "engine/core/Format.h"
#include "framework/CodeUnit.h"

namespace orchard {

namespace {

// In the order of the storage's alternatives.
constexpr std::array<std::string_view, std::variant_size_v<detail::BoxedStorage>> kTypeNames = {
    "None", "Bool", "Byte", "Char", "Short", "Int", "Long", "Float", "Double", "String", "Object", "Language",
};

// On an equally good match the plain overloads win over the template, which takes the rest: bool,
// numbers and strings. Without its own overload a code unit would go to ToText like them.
struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(char16_t codeUnit) const { return CodeUnitToUtf8(codeUnit); }
    std::string operator()(const ObjectRef& object) const { return object.IsNull() ? "Null" : "Object"; }
    std::string operator()(Language language) const { return std::string(NameOf(language)); }
    template <typename T>
    std::string operator()(const T& value) const {
        return engine::ToText(value);
    }
};

}  // namespace

std::string BoxedValue::Text() const { return std::visit(TextOf{}, storage_); }

// Indexing by alternative is why the table must follow the order of BoxedStorage.
std::string_view BoxedValue::TypeName() const { return kTypeNames[storage_.index()]; }

}  // namespace orchard
