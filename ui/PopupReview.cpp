#include "ui/PopupReview.h"

#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "online/CloudData.h"

namespace orchard {

void PopupReview::OnEnable() {
    Popup::OnEnable();
    setup_.laterButton->OnClick().AddListener<&PopupReview::Close>(this);
    setup_.evaluateButton->OnClick().AddListener<&PopupReview::Evaluate>(this);
}

void PopupReview::OnDisable() {
    setup_.laterButton->OnClick().RemoveListener<&PopupReview::Close>(this);
    setup_.evaluateButton->OnClick().RemoveListener<&PopupReview::Evaluate>(this);
    Popup::OnDisable();
}

void PopupReview::Evaluate() {
    // A player whose store page did not open has not been able to rate, so is asked again later.
    if (engine::GetApplication().OpenUrl(setup_.storeAddress)) {
        setup_.cloudData->Review = true;
        setup_.cloudData->Save();
    }
    Close();
}

}  // namespace orchard
