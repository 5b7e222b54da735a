#pragma once

namespace engine {
class Transform;
}

namespace orchard {

struct DesignerData;
class PopupContainer;

/// The last-chance offer, hidden, under `parent`, in its slot of `container`.
void BuildLastChancePopup(engine::Transform& parent, PopupContainer& container, DesignerData& data);

}  // namespace orchard
