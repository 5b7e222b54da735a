#pragma once

namespace engine {
class Transform;
}

namespace orchard {

struct DesignerData;
class PopupContainer;

/// The settings popup, hidden, under `parent`, in its slot of `container`.
void BuildSettingsPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data);

}  // namespace orchard
