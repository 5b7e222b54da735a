#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "settings/FontManager.h"

namespace orchard {

/// Fills the base family and the per-language fonts of `fonts` from a font list (`fonts.json`:
/// "baseFamily", and "languages", which maps a language's name to its "family" and "weight").
/// A faulty entry gives one error line naming `source` and keeps what it held, as does a
/// language the list leaves out.
void ReadFontList(const nlohmann::json& root, std::string_view source, FontManager::Setup& fonts);

}  // namespace orchard
