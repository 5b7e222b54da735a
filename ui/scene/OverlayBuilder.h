#pragma once

namespace engine {
class Transform;
}

namespace orchard {

struct DesignerData;
class GoogleSheetTable;

/// The letterbox bars over the game, stopping at the two world markers, with the last chance's
/// hint to the player on the lower one.
void BuildLetterBox(engine::Transform& topTarget, engine::Transform& bottomTarget, const GoogleSheetTable* table);
/// The popup container over everything else, one slot per popup kind, with the popups built so far.
void BuildPopups(DesignerData& data);

}  // namespace orchard
