#pragma once

#include "engine/core/Vector.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace orchard {

class GoogleSheetTable;

/// What every popup is built on: its root over the whole canvas and the frame its parts go in.
struct PopupFrame {
    engine::RectTransform* root = nullptr;
    engine::Transform* frame = nullptr;
};

/// A popup named `name` under `parent`: the dim over the game, the frame of `size` a little under
/// the middle, and the ribbon over its top edge with the title, a template of `table`.
PopupFrame AddPopupFrame(const char* name, engine::Transform& parent, engine::Vector2 size, const GoogleSheetTable* table, const char* title);

}  // namespace orchard
