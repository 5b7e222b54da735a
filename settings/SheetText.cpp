#include "settings/SheetText.h"

namespace orchard {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class SheetTextSplitter {
public:
    explicit SheetTextSplitter(std::string_view text) : text_(text) {
        if (text_.starts_with(kByteOrderMark)) text_.remove_prefix(kByteOrderMark.size());
    }

    std::vector<SheetLine> Lines() {
        std::vector<SheetLine> lines;
        while (at_ < text_.size()) {
            SheetLine& line = lines.emplace_back();
            line.push_back(Cell());
            while (at_ < text_.size() && text_[at_] == ';') {
                ++at_;
                line.push_back(Cell());
            }
            at_ += LineBreakAt(at_);
        }
        return lines;
    }

private:
    // The length of the line break at `i`, 0 where there is none. CR LF and LF CR are one break;
    // a doubled CR or LF is two.
    [[nodiscard]] std::size_t LineBreakAt(std::size_t i) const {
        if (i >= text_.size() || (text_[i] != '\r' && text_[i] != '\n')) return 0;
        const bool pairs = i + 1 < text_.size() && (text_[i + 1] == '\r' || text_[i + 1] == '\n') && text_[i + 1] != text_[i];
        return pairs ? 2 : 1;
    }

    static void AppendEscaped(char escaped, std::string& cell) {
        cell.push_back(escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped);
    }

    std::string Cell() {
        std::string cell;
        if (at_ < text_.size() && text_[at_] == '"' && !TakeQuoted(cell)) {
            cell.assign(1, '"');
            ++at_;
        }
        TakeUnquoted(cell);
        return cell;
    }

    // Reads the quoted part of the cell opening at `at_` and moves past its closing quote; false,
    // moving nowhere, when the text ends before the quote closes. The scan that fails reaches the
    // end, and no later quote can fail again, so splitting stays linear in the text's length.
    bool TakeQuoted(std::string& cell) {
        for (std::size_t i = at_ + 1; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c == '\\' && i + 1 < text_.size()) {
                AppendEscaped(text_[++i], cell);
            } else if (c == '"' && i + 1 < text_.size() && text_[i + 1] == '"') {
                cell.push_back('"');
                ++i;
            } else if (c == '"') {
                at_ = i + 1;
                return true;
            } else {
                cell.push_back(c);
            }
        }
        return false;
    }

    void TakeUnquoted(std::string& cell) {
        while (at_ < text_.size() && text_[at_] != ';' && LineBreakAt(at_) == 0) {
            if (text_[at_] == '\\' && at_ + 1 < text_.size()) {
                AppendEscaped(text_[at_ + 1], cell);
                at_ += 2;
            } else {
                cell.push_back(text_[at_++]);
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<SheetLine> SplitSheetText(std::string_view text) { return SheetTextSplitter(text).Lines(); }

}  // namespace orchard
