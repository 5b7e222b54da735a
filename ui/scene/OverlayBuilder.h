#pragma once

namespace engine {
class Transform;
}

namespace orchard {

/// The letterbox bars over the game, stopping at the two world markers.
void BuildLetterBox(engine::Transform& topTarget, engine::Transform& bottomTarget);
/// The popup container over everything else, one slot per popup kind.
void BuildPopups();

}  // namespace orchard
