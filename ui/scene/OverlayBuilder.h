#pragma once

namespace engine {
class Transform;
}

namespace orchard {

struct DesignerData;

/// The letterbox bars over the game, stopping at the two world markers.
void BuildLetterBox(engine::Transform& topTarget, engine::Transform& bottomTarget);
/// The popup container over everything else, one slot per popup kind, with the popups built so far.
void BuildPopups(DesignerData& data);

}  // namespace orchard
