#pragma once

#include <cstdint>
#include <string>

#include "framework/Language.h"
#include "framework/ObjectRef.h"
#include "framework/Variable.h"

namespace orchard {

// One class per value type that data can hold, so that data names the class of each variable
// and code can ask for exactly that class.

class VariableBool final : public Variable<bool> {
public:
    using Variable::Variable;
};

class VariableByte final : public Variable<std::uint8_t> {
public:
    using Variable::Variable;
};

/// One UTF-16 code unit.
class VariableChar final : public Variable<char16_t> {
public:
    using Variable::Variable;
};

class VariableShort final : public Variable<std::int16_t> {
public:
    using Variable::Variable;
};

class VariableInt final : public Variable<std::int32_t> {
public:
    using Variable::Variable;
};

class VariableLong final : public Variable<std::int64_t> {
public:
    using Variable::Variable;
};

class VariableFloat final : public Variable<float> {
public:
    using Variable::Variable;
};

class VariableDouble final : public Variable<double> {
public:
    using Variable::Variable;
};

/// UTF-8 text, compared byte for byte.
class VariableString final : public Variable<std::string> {
public:
    using Variable::Variable;
};

/// A non-owning reference; see `ObjectRef` for its equality and lifetime.
class VariableObject final : public Variable<ObjectRef> {
public:
    using Variable::Variable;
};

class VariableLanguage final : public Variable<Language> {
public:
    using Variable::Variable;
};

}  // namespace orchard
