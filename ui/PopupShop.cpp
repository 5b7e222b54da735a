#include "ui/PopupShop.h"

#include <algorithm>
#include <cstdint>

#include "ads/AdManager.h"
#include "engine/core/Format.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "ui/TabControl.h"

namespace orchard {

void PopupShop::Navigate(ShopKind kind) { setup_.tabControl->Navigate(static_cast<int>(kind)); }

void PopupShop::Navigate(ShopKind kind, int content) { setup_.tabControl->Navigate(static_cast<int>(kind), content); }

void PopupShop::OnEnable() {
    Popup::OnEnable();
    // The banner lies over the bottom of the screen, where the shop has its claim.
    if (AdManager* ads = AdManager::Instance()) ads->HideBannerAd();
    ShowCoin();
    setup_.closeButton->OnClick().AddListener<&PopupShop::CloseClick>(this);
    setup_.coin->OnBoxedValueChanged().AddListener<&PopupShop::ShowCoin>(this);
}

void PopupShop::OnDisable() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowBannerAd();
    setup_.closeButton->OnClick().RemoveListener<&PopupShop::CloseClick>(this);
    setup_.coin->OnBoxedValueChanged().RemoveListener<&PopupShop::ShowCoin>(this);
    // A count cut short by closing still hands the balance on, or the HUD's counter would stay
    // behind until the next coin arrives.
    if (countingUp_) setup_.coinPrev->SetValue(setup_.coin->Value());
    countingUp_ = false;
    Popup::OnDisable();
}

void PopupShop::CloseClick() { Close(); }

void PopupShop::ShowCoin() {
    // A count under way reads the balance afresh every frame, and lands on the new one.
    if (countingUp_) return;
    setup_.coinText->SetValue(engine::ToText(setup_.coinPrev->Value()));
    if (setup_.coin->Value() != setup_.coinPrev->Value()) StartTask(Co_CountUp());
}

engine::Task PopupShop::Co_CountUp() {
    countingUp_ = true;
    float tick = 0.0f;
    for (;;) {
        tick += engine::GetTime().UnscaledDeltaTime();
        if (tick > kCountUpSeconds) break;
        // In doubles: the span between two balances may be wider than a 32-bit number holds.
        const double from = setup_.coinPrev->Value();
        const double shown = from + std::clamp(tick / kCountUpSeconds, 0.0f, 1.0f) * (setup_.coin->Value() - from);
        setup_.coinText->SetValue(engine::ToText(static_cast<std::int64_t>(shown)));
        co_await engine::NextFrame();
    }
    countingUp_ = false;
    setup_.coinPrev->SetValue(setup_.coin->Value());
    setup_.coinText->SetValue(engine::ToText(setup_.coin->Value()));
}

}  // namespace orchard
