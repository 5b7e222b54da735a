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
    const auto& data = game->GetFruitSettings().Data();
    const auto kind = static_cast<std::size_t>(kind_);
    const auto skin = static_cast<std::size_t>(fruitSkin_.Value());
    if (kind < data.size() && skin < data[kind].Skins.size()) image->SetSprite(data[kind].Skins[skin].Sprite);
}

}  // namespace orchard
