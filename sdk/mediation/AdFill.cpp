/*
 * Matches three exact lower-case spellings; other text gives nullopt rather than a default.
 */
#include "sdk/mediation/AdFill.h"

namespace sdk {

std::optional<AdFill> ParseAdFill(std::string_view name) {
    if (name == "fill") return AdFill::Fill;
    if (name == "nofill") return AdFill::NoFill;
    if (name == "fail") return AdFill::Fail;
    return std::nullopt;
}

}  // namespace sdk
