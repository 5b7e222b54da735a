#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace sdk {

/// The side, in pixels, of the pictures the service draws for its players.
inline constexpr int kPlayerPictureSide = 128;

/// The character a player's picture shows: the first of the name, in capitals where the script
/// has them (Latin, Greek, Cyrillic); 0 for an empty name.
[[nodiscard]] char32_t PlayerInitial(std::string_view name);

/// A player's picture as the service draws it, as players without a photo get one: the name's
/// initial in white on a disc whose colour comes from when the player joined the service, so every
/// player keeps theirs and players who joined near each other differ most. The initial is drawn with the engine's fonts, in whatever script it is written; when
/// no installed font has it (or the name is empty) the disc shows a plain figure of a person.
/// Needs the running engine.
[[nodiscard]] engine::Bitmap DrawPlayerPicture(std::int64_t joined, std::string_view name);

}  // namespace sdk
