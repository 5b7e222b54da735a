#pragma once

namespace engine {
class Transform;
}

namespace orchard {

struct DesignerData;
class PopupContainer;

/// The ranking popup with its daily and all-time pages, hidden, under `parent`, in its slot of
/// `container`.
void BuildRankingPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data);

}  // namespace orchard
