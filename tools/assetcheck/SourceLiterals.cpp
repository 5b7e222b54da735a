/*
 * Picks the string literals out of C++ text with a small forward scanner instead of a parser. At
 * each position the main loop decides whether a comment, a literal or plain code begins, and the
 * cursor consumes it while counting line breaks. Comments and character literals are stepped over
 * so that quotes inside them do not start a string. Whether a literal is joined is read from the
 * source text on both sides of it.
 */
#include "tools/assetcheck/SourceLiterals.h"

#include <algorithm>
#include <cctype>

namespace orchard::assetcheck {

namespace {

/// Walks a source text one character at a time, counting lines.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    [[nodiscard]] bool AtEnd() const { return at_ >= text_.size(); }
    [[nodiscard]] char Peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
    // Relies on `at_` never passing the end of the text, which Skip ensures; substr would throw
    // beyond it.
    [[nodiscard]] bool LooksAt(std::string_view word) const { return text_.substr(at_, word.size()) == word; }
    [[nodiscard]] int Line() const { return line_; }
    [[nodiscard]] std::size_t At() const { return at_; }

    void Skip(std::size_t count = 1) {
        // Stops at the end however large the count, so callers may ask for too much. Every move
        // goes through here, which keeps the line number right.
        for (; count > 0 && !AtEnd(); --count, ++at_) line_ += text_[at_] == '\n';
    }
    void SkipPast(std::string_view end) {
        while (!AtEnd() && !LooksAt(end)) Skip();
        Skip(end.size());
    }
    /// A quoted run whose backslash escapes the next character; returns what is between the quotes.
    std::string Quoted(char quote) {
        Skip();
        std::string inside;
        while (!AtEnd() && Peek() != quote && Peek() != '\n') {
            // Takes the backslash and the character after it together, so the quote in a\"b does
            // not end the run.
            if (Peek() == '\\') {
                inside += Peek();
                Skip();
            }
            inside += Peek();
            Skip();
        }
        Skip();
        return inside;
    }
    /// R"delimiter( ... )delimiter", the cursor on the opening quote.
    std::string Raw() {
        Skip();
        const std::size_t open = text_.find('(', at_);
        if (open == std::string_view::npos) {
            Skip(text_.size());
            return {};
        }
        std::string end(1, ')');
        end.append(text_.substr(at_, open - at_));
        end.push_back('"');
        // For R"x(a)x" the closing mark is )x" and the text is a. Without a closing mark,
        // everything up to the end of the source is taken.
        const std::size_t close = std::min(text_.find(end, open), text_.size());
        std::string inside(text_.substr(open + 1, close - open - 1));
        Skip(close + end.size() - at_);
        return inside;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

bool IsIdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

/// The first character that is not blank before `at`, or '\0'.
char BeforeBlanks(std::string_view text, std::size_t at) {
    while (at > 0) {
        const char c = text[--at];
        if (std::isspace(static_cast<unsigned char>(c)) == 0) return c;
    }
    return '\0';
}

char AfterBlanks(std::string_view text, std::size_t at) {
    for (; at < text.size(); ++at) {
        if (std::isspace(static_cast<unsigned char>(text[at])) == 0) return text[at];
    }
    return '\0';
}

}  // namespace

std::vector<SourceLiteral> StringLiterals(std::string_view source) {
    std::vector<SourceLiteral> literals;
    Cursor cursor(source);
    // The last character of plain code, which tells a prefix or a digit separator from the tail of
    // an identifier or number.
    char previous = '\0';
    while (!cursor.AtEnd()) {
        const char c = cursor.Peek();
        if (cursor.LooksAt("//")) {
            cursor.SkipPast("\n");
        } else if (cursor.LooksAt("/*")) {
            cursor.SkipPast("*/");
        } else if (c == '"' || (c == 'R' && cursor.Peek(1) == '"' && !IsIdentifierCharacter(previous))) {
            // Both are taken before the cursor moves, so a raw string over several lines reports
            // its first line and the look backwards starts before its R.
            const std::size_t start = cursor.At();
            const int line = cursor.Line();
            // Raw expects the cursor on the opening quote, so the R is skipped first.
            std::string text = c == 'R' ? (cursor.Skip(), cursor.Raw()) : cursor.Quoted('"');
            const bool joined = BeforeBlanks(source, start) == '+' || AfterBlanks(source, cursor.At()) == '+';
            literals.push_back({std::move(text), line, joined});
        } else if (c == '\'' && !IsIdentifierCharacter(previous)) {
            // A character literal; a quote after a digit or letter is a digit separator (1'000).
            cursor.Quoted('\'');
        } else {
            previous = c;
            cursor.Skip();
            continue;
        }
        previous = '\0';
    }
    return literals;
}

}  // namespace orchard::assetcheck
