/*
 * Picks one screen point to tap from what is open at the moment. Choose goes down a fixed order: a
 * full-screen ad, loading, messages, the last chance, the game over, settings and shop, then a
 * fruit to take away. The first case that applies decides, even if its answer is to wait. Between
 * calls it remembers when an ad or game over was first seen, so it must be called repeatedly, with
 * a clock that does not run backwards.
 */
#include "app/autoplay/PopupAnswers.h"

#include <limits>
#include <string_view>

#include "engine/Services.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "sdk/mediation/FullScreenAdView.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace orchard {

namespace {

/// The active element named `name` below `under`, depth first.
const engine::RectTransform* FindShown(const engine::Transform& under, std::string_view name) {
    // A hidden element is skipped with all that lies below it, so a button under an inactive panel
    // is not found.
    for (const engine::Transform* child : under.Children()) {
        if (!child->GetObject().ActiveSelf()) continue;
        if (child->GetObject().Name() == name) return child->GetObject().GetComponent<engine::RectTransform>();
        if (const engine::RectTransform* found = FindShown(*child, name)) return found;
    }
    return nullptr;
}

// Gives nothing when the popup or its shown button is missing; the caller then taps nothing and
// can ask again later. The names passed in must match the objects' names in the popups.
std::optional<engine::Vector2> Button(const PopupManager& popups, PopupKind kind, std::string_view name) {
    const Popup* popup = popups.GetPopup(kind);
    const engine::RectTransform* button = popup ? FindShown(popup->GetTransform(), name) : nullptr;
    if (button == nullptr) return std::nullopt;
    return button->ScreenCentre();
}

/// The fruit a player would take away: the one nearest the top of the box.
std::optional<engine::Vector2> HighestFruit(const GameManager& game) {
    const Fruit* highest = nullptr;
    float top = -std::numeric_limits<float>::max();
    for (const Fruit* fruit : Fruit::ActivatedFruits()) {
        // The held fruit is still being aimed and is no candidate.
        if (fruit == game.CurrentFruit()) continue;
        const float y = fruit->GetTransform().Position().y;
        if (y > top) {
            top = y;
            highest = fruit;
        }
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (highest == nullptr || camera == nullptr) return std::nullopt;
    const engine::Vector3 point = camera->WorldToScreenPoint(highest->GetTransform().Position());
    return engine::Vector2{point.x, point.y};
}

}  // namespace

std::optional<engine::Vector2> PopupAnswers::Choose(engine::Random& random, const GameManager* game, double now) {
    // An ad covers everything; it is closed once a rewarded one would have paid.
    const engine::Object* adClose = engine::GetScenes().Find(sdk::FullScreenAdView::kCloseButtonName);
    if (adClose != nullptr && adClose->ActiveInHierarchy()) {
        // The first sighting starts the clock: an ad seen at 100 s is left alone until 100 plus
        // the rewarded length plus 0.5.
        if (adSeenAt_ < 0.0) adSeenAt_ = now;
        if (now - adSeenAt_ < sdk::FullScreenAdView::kRewardedLength + kAdPatience) return std::nullopt;
        return adClose->GetComponent<engine::RectTransform>()->ScreenCentre();
    }
    // No ad is showing, so the next one starts its own clock.
    adSeenAt_ = -1.0;
    const PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr) return std::nullopt;
    // Done before any of the returns below, so a game over that has closed is forgotten even while
    // something loads, and the next showing gets its full reading time and a new chance at the
    // coins.
    if (!popups->IsOpenPopup(PopupKind::PopupGameover)) {
        gameoverSeenAt_ = -1.0;
        gameoverAnswered_ = false;
    }
    if (popups->IsOpenPopup(PopupKind::PopupLoading)) return std::nullopt;
    // The messages first: they open over the rest.
    if (popups->IsOpenPopup(PopupKind::PopupNetworkStatus)) return Button(*popups, PopupKind::PopupNetworkStatus, "Ok");
    if (popups->IsOpenPopup(PopupKind::PopupAlert)) return Button(*popups, PopupKind::PopupAlert, "Ok");
    if (popups->IsOpenPopup(PopupKind::PopupReview)) return Button(*popups, PopupKind::PopupReview, "Later");
    if (popups->IsOpenPopup(PopupKind::PopupLastChance)) {
        // Drawn afresh at each call, so a tap that leaves the popup open may be followed by the
        // other button.
        return Button(*popups, PopupKind::PopupLastChance, random.Range(0.0f, 1.0f) < kWatchChance ? "Watch" : "NoThanks");
    }
    if (popups->IsOpenPopup(PopupKind::PopupGameover)) {
        if (gameoverSeenAt_ < 0.0) gameoverSeenAt_ = now;
        if (now - gameoverSeenAt_ < kGameoverReading) return std::nullopt;
        // Once answered, the left side is false and no random number is drawn. The flag is set
        // whether or not the coins were chosen, so later calls for the same showing go to Restart.
        const bool claim = !gameoverAnswered_ && random.Range(0.0f, 1.0f) < kClaimChance;
        gameoverAnswered_ = true;
        if (claim) {
            // Without a shown coin button this falls through to Restart.
            if (auto coins = Button(*popups, PopupKind::PopupGameover, "CoinReward")) return coins;
        }
        return Button(*popups, PopupKind::PopupGameover, "Restart");
    }
    if (popups->IsOpenPopup(PopupKind::PopupSettings)) return Button(*popups, PopupKind::PopupSettings, "Play");
    if (popups->IsOpenPopup(PopupKind::PopupShop)) return Button(*popups, PopupKind::PopupShop, "Close");
    // Reached only when none of the popups above is open, which leaves the choice of a fruit in
    // the box. A null game skips just this case.
    if (game != nullptr && game->DuringLastChance()) return HighestFruit(*game);
    return std::nullopt;
}

}  // namespace orchard
