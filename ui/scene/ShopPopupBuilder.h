#pragma once

namespace engine {
class Transform;
}

namespace orchard {

struct DesignerData;
class PopupContainer;

/// The skin shop, hidden, under `parent`, in its slot of `container`: a card per skin of the
/// fruit catalogue on its skin page.
void BuildShopPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data);

}  // namespace orchard
