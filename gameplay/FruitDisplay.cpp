#include "gameplay/FruitDisplay.h"

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "gameplay/FruitSettings.h"

namespace orchard {

namespace {

// Dark enough to read as a shadow on the ring's cream band, see-through enough to stay a hint.
constexpr engine::Color kUnreachedTint{0.55f, 0.46f, 0.4f, 0.45f};

}  // namespace

void FruitDisplay::Show(const FruitSkinData& look) const {
    if (ImageTarget) ImageTarget->SetSprite(look.Sprite);
    if (FaceTarget) FaceTarget->SetSprite(look.Animation01);
    if (GlassesTarget) {
        GlassesTarget->SetSprite(look.Glasses);
        GlassesTarget->GetObject().SetActive(look.Glasses != nullptr);
    }
}

void FruitDisplay::ShowReached(bool reached) const {
    const engine::Color tint = reached ? engine::Color::White() : kUnreachedTint;
    for (engine::Image* part : {ImageTarget, FaceTarget, GlassesTarget}) {
        if (part) part->SetColor(tint);
    }
}

}  // namespace orchard
