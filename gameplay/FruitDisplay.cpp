#include "gameplay/FruitDisplay.h"

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "gameplay/FruitSettings.h"

namespace orchard {

void FruitDisplay::Show(const FruitSkinData& look) const {
    if (ImageTarget) ImageTarget->SetSprite(look.Sprite);
    if (FaceTarget) FaceTarget->SetSprite(look.Animation01);
    if (GlassesTarget) {
        GlassesTarget->SetSprite(look.Glasses);
        GlassesTarget->GetObject().SetActive(look.Glasses != nullptr);
    }
}

}  // namespace orchard
