#pragma once

namespace engine {
class Transform;
}

namespace orchard {

struct DesignerData;
class PopupContainer;

/// The debug popup with its log and account-record panels, hidden, under `parent`, in its slot of
/// `container`.
void BuildDebugPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data);

}  // namespace orchard
