#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orchard {

/// One line of sheet text: its cells in order. A blank line is one empty cell.
using SheetLine = std::vector<std::string>;

/// Splits sheet text, the format the text tables are exported in, into lines of cells:
///
/// - cells are separated by semicolons, lines by CR LF, LF CR, LF or CR (a leading UTF-8 byte
///   order mark, which spreadsheet exports often start with, is dropped);
/// - a cell that begins with a double quote is quoted up to the next quote that is not doubled:
///   inside it `""` is one quote, and semicolons and line breaks are part of the cell as written.
///   What follows the closing quote up to the next separator still belongs to the cell;
/// - in any cell a backslash escapes the character after it: `\n` is a line break, `\t` a tab,
///   and any other character (`\\`, `\"`, `\;`) stands for itself. A backslash that ends the text
///   stays as it is.
///
/// Never fails. A quote that opens a cell but is never closed is read as a plain character and
/// its cell as unquoted, so one forgotten quote spoils one cell instead of swallowing every line
/// after it. A text that ends with a line break has no empty line after it.
[[nodiscard]] std::vector<SheetLine> SplitSheetText(std::string_view text);

}  // namespace orchard
