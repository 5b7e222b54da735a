#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace orchard {

struct GameTuning;

/// Dresses the cat's object, which the game controller carries along with the aim, in the cat's
/// parts (body, tail, head and eyes) at the tuning's height and size, and sets it idling. Gives
/// the cat's picture, whose children are the other parts.
engine::Object& BuildCatPicture(engine::Object& cat, const GameTuning& tuning);

}  // namespace orchard
