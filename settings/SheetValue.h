#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace orchard {

/// A cell of a sheet as the sheet reader types it.
using SheetValue = std::variant<std::int32_t, float, std::string>;

/// The value a cell holds, read the same on every machine whatever its locale:
///
/// - a 32-bit integer: digits with an optional sign and white space around them ("-12", " 7 ");
/// - else a 32-bit float: digits with an optional sign, a decimal point '.', an exponent and
///   white space around them, the whole part optionally in groups of three digits after commas
///   ("12,345.5", "1e-3", ".5"); a whole number too large for an integer is a float too;
/// - else the cell's text, as is. "1,2" (not a group of three), "NaN", "Infinity" and numbers
///   outside the range of a float ("1e39", "1e-50") are text: none of them is the number a
///   designer meant.
[[nodiscard]] SheetValue ParseSheetValue(std::string_view cell);

}  // namespace orchard
