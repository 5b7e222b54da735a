/*
 * Keeps one picture matched to the equipped skin by subscribing to the skin variable on enable and
 * unsubscribing on disable. Enabling and every later change draw through ShowSkin, which asks the
 * catalogue afresh instead of keeping a look.
 */
#include "gameplay/FruitImage.h"

#include "engine/ui/Image.h"
#include "framework/Variables.h"
#include "gameplay/FruitSettings.h"
#include "gameplay/GameManager.h"

namespace orchard {

void FruitImage::OnEnable() {
    const GameManager* game = GameManager::Instance();
    skin_ = game ? game->GetFruitSettings().CurrentSkin() : nullptr;
    if (skin_) skin_->OnValueChanged().AddListener<&FruitImage::OnSkinChanged>(this);
    ShowSkin();
}

// The listener comes off the variable remembered by OnEnable, so the pair matches without asking
// GameManager again.
void FruitImage::OnDisable() {
    if (skin_) skin_->OnValueChanged().RemoveListener<&FruitImage::OnSkinChanged>(this);
    skin_ = nullptr;
    // A hidden image draws nothing, so it holds no picture of a skin that may stop being equipped.
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(nullptr);
}

// The new number goes unused because Look reads the equipped skin itself.
void FruitImage::OnSkinChanged(int) { ShowSkin(); }

void FruitImage::ShowSkin() {
    const GameManager* game = GameManager::Instance();
    auto* image = GetComponent<engine::Image>();
    if (game == nullptr || image == nullptr) return;
    if (const FruitSkinData* look = game->GetFruitSettings().Look(kind_)) image->SetSprite(look->Sprite);
}

}  // namespace orchard
