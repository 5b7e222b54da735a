#include "layout/SideScenery.h"

#include "engine/Services.h"
#include "engine/render/Graphics.h"

namespace orchard {

void SideScenery::OnEnable() { engine::GetGraphics().SetSideScenery(picture_); }

void SideScenery::OnDisable() {
    // A scene loaded meanwhile may have put up its own.
    if (engine::GetGraphics().SideScenery() == picture_) engine::GetGraphics().SetSideScenery(nullptr);
}

}  // namespace orchard
