#pragma once

namespace engine {
class Transform;
}

namespace orchard {

struct DesignerData;
class PopupContainer;

/// The message popups, each hidden, under `parent`, in its slot of `container`.
void BuildAlertPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data);
void BuildLoadingPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data);
void BuildNetworkStatusPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data);
void BuildReviewPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data);

}  // namespace orchard
