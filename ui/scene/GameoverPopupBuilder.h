#pragma once

namespace engine {
class Transform;
}

namespace orchard {

struct DesignerData;
class PopupContainer;

/// The game-over popup, hidden, under `parent`, in its slot of `container`.
void BuildGameoverPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data);

}  // namespace orchard
