#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orchard::assetcheck {

/// A string literal of a C++ source, as written between its quotes (escapes left as they are).
struct SourceLiteral {
    std::string text;
    /// Counted from 1.
    int line = 0;
    /// Whether a `+` joins it to something before or after it: part of a name built in code.
    bool joined = false;
};

/// Every string literal of `source`, in order; comments, character literals and the insides of
/// raw strings are no literals of their own.
[[nodiscard]] std::vector<SourceLiteral> StringLiterals(std::string_view source);

}  // namespace orchard::assetcheck
