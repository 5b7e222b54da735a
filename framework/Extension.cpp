/*
 * Builds a spaced-out copy of a name in one pass, at most 2n - 1 characters for n.
 */
#include "framework/Extension.h"

namespace orchard {

std::string Spacing(std::string_view text) {
    std::string spaced;
    spaced.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i > 0 && c >= 'A' && c <= 'Z') spaced += ' ';
        spaced += c;
    }
    return spaced;
}

}  // namespace orchard
