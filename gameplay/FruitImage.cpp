#include "gameplay/FruitImage.h"

#include "engine/ui/Image.h"
#include "framework/Variables.h"
#include "gameplay/FruitSettings.h"
#include "gameplay/GameManager.h"

namespace orchard {

void FruitImage::OnEnable() {
    const GameManager* game = GameManager::Instance();
    auto* image = GetComponent<engine::Image>();
    if (game == nullptr || image == nullptr) return;
    if (const FruitSkinData* look = game->GetFruitSettings().Look(static_cast<int>(kind_), fruitSkin_.Value())) image->SetSprite(look->Sprite);
}

}  // namespace orchard
