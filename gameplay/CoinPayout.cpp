/*
 * Raises the coin balance first and then starts the pictures that stand for the payment. Both
 * paying methods turn back before changing anything if there is no game manager or the amount is
 * not positive. The pictures are optional: without a pool, a layer or a pooled object they are
 * skipped and the payment stands. Screen points are converted into the frame of the layer that
 * holds the picture.
 */
#include "gameplay/CoinPayout.h"

#include "engine/core/Assert.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Coin.h"
#include "gameplay/CoinText.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "gameplay/InGame.h"
#include "gameplay/ObjectPool.h"

namespace orchard {

namespace {

bool IsPayment(std::int32_t amount) { return ORCHARD_CHECK(amount > 0, "Pay a positive number of coins; the shop takes its prices itself."); }

}  // namespace

void CoinPayout::Start() {
    // Coins paid in an earlier run whose flight a quit cut short: the counter catches up now.
    if (GameManager* game = GameManager::Instance()) game->SetPreviousCoin();
}

void CoinPayout::PayForMerge(std::int32_t amount, engine::Vector2 screenPoint, Fruit* merged) {
    GameManager* game = GameManager::Instance();
    if (game == nullptr || !IsPayment(amount)) return;
    game->IncreaseCoin(amount);
    // Without a fruit no coins are launched, but the balance and the text still go ahead.
    if (merged) merged->LaunchCoins(kCoinsPerMerge, screenPoint);
    CreateCoinText(screenPoint, amount, false, false);
}

void CoinPayout::PayCoins(std::int32_t amount, engine::Vector2 screenPoint) {
    GameManager* game = GameManager::Instance();
    if (game == nullptr || !IsPayment(amount)) return;
    game->IncreaseCoin(amount);
    CreateCoinText(screenPoint, amount, true, true);
}

void CoinPayout::CreateCoin(engine::Vector2 screenPoint) {
    ObjectPool* pool = ObjectPool::Instance();
    // The layer and the HUD are tested before the pool is asked, so no coin is taken out that
    // could not be placed or aimed.
    engine::Object* object = pool && setup_.layer && setup_.hud ? pool->Allocate(ObjectPoolKind::Coin) : nullptr;
    Coin* coin = object ? object->GetComponent<Coin>() : nullptr;
    if (coin == nullptr) return;
    const engine::Vector2 from = setup_.layer->ScreenToLocal(screenPoint);
    object->GetTransform().SetLocalPosition({from.x, from.y, 0.0f});
    // Added anew for each flight, because a coin drops its listeners when its flight ends.
    coin->OnFlightEnded().AddListener<&CoinPayout::OnFlightEnded>(this);
    coin->SetTarget(setup_.layer->ScreenToLocal(setup_.hud->CoinTarget()));
}

void CoinPayout::CreateCoinText(engine::Vector2 screenPoint, std::int32_t amount, bool unscaled, bool overPopup) {
    ObjectPool* pool = ObjectPool::Instance();
    engine::RectTransform* layer = overPopup ? setup_.layerOverPopups : setup_.layer;
    engine::Object* object = pool && layer ? pool->Allocate(ObjectPoolKind::CoinText) : nullptr;
    CoinText* text = object ? object->GetComponent<CoinText>() : nullptr;
    if (text == nullptr) return;
    // A text keeps the layer it had last; the two layers cover the same canvas.
    object->GetTransform().SetParent(&layer->GetTransform());
    const engine::Vector2 at = layer->ScreenToLocal(screenPoint);
    object->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    text->SetValue(amount);
    // Has to follow the text's enabling, which puts it back on game time.
    text->SetUnscaledTime(unscaled);
}

void CoinPayout::OnFlightEnded(bool arrived) {
    if (!arrived) {
        // Nothing else brings this coin's share to the counter.
        if (GameManager* game = GameManager::Instance()) game->SetPreviousCoin();
        // A coin cut short gets neither the HUD's answer nor the arrival event.
        return;
    }
    if (setup_.hud) setup_.hud->Tween();
    onCoinArrived_.Invoke();
}


}  // namespace orchard
