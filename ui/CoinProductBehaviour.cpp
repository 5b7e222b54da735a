#include "ui/CoinProductBehaviour.h"

#include "engine/core/Format.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "settings/AudioManager.h"
#include "settings/LocalizedString.h"
#include "ui/CoinShopManager.h"
#include "ui/PopupAlert.h"
#include "ui/PopupManager.h"

namespace orchard {

namespace {

const CoinProduct* ProductOf(CoinProductKind kind) {
    const CoinShopManager* shop = CoinShopManager::Instance();
    return shop ? shop->Product(kind) : nullptr;
}

PopupAlert* OpenAlert() {
    PopupManager* popups = PopupManager::Instance();
    return popups ? dynamic_cast<PopupAlert*>(popups->OpenPopup(PopupKind::PopupAlert)) : nullptr;
}

/// A message in the alert under the shop's title: OK only closes it.
void Tell(PopupAlert& alert, const std::string& text) {
    alert.SetNoButton(false);
    alert.SetText(LocalizedString::Parse(alert.Table(), alert.ShopBuyTitle()), LocalizedString::Parse(alert.Table(), text));
}

}  // namespace

void CoinProductBehaviour::OnEnable() {
    const CoinProduct* product = ProductOf(setup_.kind);
    setup_.displayText->SetText(product ? "{" + product->DisplayName + "}" : std::string());
    // A missing or unreadable file says so itself, and the card shows no banner.
    setup_.banner->SetSprite(product && !product->Banner.empty() ? engine::LoadSpriteAsset(product->Banner, 1.0f) : nullptr);
    setup_.priceText->SetValue(product ? engine::ToText(product->Price) : std::string());
    setup_.purchaseButton->OnClick().AddListener<&CoinProductBehaviour::Buy>(this);
}

void CoinProductBehaviour::OnDisable() {
    setup_.purchaseButton->OnClick().RemoveListener<&CoinProductBehaviour::Buy>(this);
    // The banners' pixels are let go of while the shop is closed; the next opening reads them again.
    setup_.banner->SetSprite(nullptr);
}

void CoinProductBehaviour::Buy() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("button");
    PopupAlert* alert = OpenAlert();
    if (alert == nullptr) return;
    const CoinShopManager* shop = CoinShopManager::Instance();
    const CoinProduct* product = ProductOf(setup_.kind);
    if (product == nullptr) {
        Tell(*alert, alert->ShopInvalidProductText());
    } else if (shop->IsOwned(setup_.kind)) {
        Tell(*alert, alert->ShopAlreadyOwnedText());
    } else if (shop->Coin() < product->Price) {
        Tell(*alert, alert->ShopNotEnoughCoinText());
    } else {
        alert->SetNoButton(true);
        alert->OnYesButtonClick().AddListener<&CoinProductBehaviour::ConfirmPurchase>(this);
        alert->SetText(LocalizedString::Parse(alert->Table(), alert->ShopBuyTitle()),
                       engine::Format(LocalizedString::Parse(alert->Table(), alert->ShopBuyText()), product->Price));
    }
}

void CoinProductBehaviour::ConfirmPurchase() {
    // What the purchase came to shows on the card and the balance, through their variables.
    if (CoinShopManager* shop = CoinShopManager::Instance()) shop->Purchase(setup_.kind);
}

}  // namespace orchard
