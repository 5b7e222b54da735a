#include "ui/BackKey.h"

#include <vector>

#include "ads/AdManager.h"
#include "engine/Services.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "online/Platform.h"
#include "ui/Popup.h"
#include "ui/PopupCloseButton.h"
#include "ui/PopupManager.h"

namespace orchard {

namespace {

bool SomethingCoversTheGame() {
    const AdManager* ads = AdManager::Instance();
    const Platform* platform = Platform::Instance();
    return (ads && ads->IsFullScreenAdOnScreen()) || (platform && platform->IsLeaderboardShow());
}

// The last shown close button in the popup's drawing order: a panel opened inside a popup is
// drawn after it and closes first.
engine::Button* CloseButtonOf(const Popup& popup) {
    std::vector<PopupCloseButton*> marks;
    popup.GetObject().GetComponentsInChildren(marks, false);
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        auto* button = (*mark)->GetComponent<engine::Button>();
        if (button && button->IsActiveAndEnabled()) return button;
    }
    return nullptr;
}

}  // namespace

Popup* BackKey::TopPopup() {
    const PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr) return nullptr;
    // Popups are drawn in their order among the container's children, so the top one comes last.
    Popup* top = nullptr;
    int topPlace = -1;
    for (int kind = 0; kind < static_cast<int>(PopupKind::End); ++kind) {
        Popup* popup = popups->GetPopup(static_cast<PopupKind>(kind));
        if (popup == nullptr || !popup->IsOpen()) continue;
        const engine::Transform* parent = popup->GetTransform().Parent();
        int place = 0;
        if (parent != nullptr) {
            const std::vector<engine::Transform*>& siblings = parent->Children();
            for (; place < static_cast<int>(siblings.size()) && siblings[static_cast<std::size_t>(place)] != &popup->GetTransform(); ++place) {
            }
        }
        if (place > topPlace) {
            top = popup;
            topPlace = place;
        }
    }
    return top;
}

void BackKey::Update() {
    if (!engine::GetInput().BackPressed() || SomethingCoversTheGame()) return;
    if (const Popup* top = TopPopup()) {
        if (engine::Button* close = CloseButtonOf(*top)) close->Press();
        return;
    }
    pauseButton_.Press();
}

}  // namespace orchard
