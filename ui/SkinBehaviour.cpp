/*
 * Derives a skin card's look from two sources, the equipped skin's index and the ownership flags.
 * `Initialize` works everything out afresh from them, so it serves both as the first drawing and
 * as the listener for every change, and the card stores no state of its own.
 */
#include "ui/SkinBehaviour.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/Variables.h"
#include "settings/AudioManager.h"

namespace orchard {

bool SkinBehaviour::IsOwned() const {
    const auto index = static_cast<std::size_t>(setup_.skinIndex);
    // The range checks come before the indexing: with 3 flags, indices -1 and 3 both count as not
    // owned, as does a null entry.
    return setup_.skinIndex >= 0 && index < setup_.hasSkins.size() && setup_.hasSkins[index] && setup_.hasSkins[index]->Value();
}

void SkinBehaviour::Initialize() {
    const bool equipped = setup_.currentFruitSkin->Value() == setup_.skinIndex;
    // Exactly one of the three states holds, and equipped wins: a worn skin whose flag is false
    // shows as equipped, not for sale.
    const bool owned = !equipped && IsOwned();
    const bool forSale = !equipped && !owned;
    setup_.buyButton->GetObject().SetActive(forSale);
    setup_.locked->SetActive(forSale);
    setup_.equipButton->GetObject().SetActive(owned);
    for (engine::Object* mark : {setup_.alreadyEquip, setup_.effect01, setup_.effect02}) mark->SetActive(equipped);
}

void SkinBehaviour::OnEnable() {
    Initialize();
    setup_.currentFruitSkin->OnBoxedValueChanged().AddListener<&SkinBehaviour::Initialize>(this);
    for (VariableBool* owned : setup_.hasSkins) {
        if (owned) owned->OnBoxedValueChanged().AddListener<&SkinBehaviour::Initialize>(this);
    }
    setup_.equipButton->OnClick().AddListener<&SkinBehaviour::Equip>(this);
}

void SkinBehaviour::OnDisable() {
    setup_.currentFruitSkin->OnBoxedValueChanged().RemoveListener<&SkinBehaviour::Initialize>(this);
    for (VariableBool* owned : setup_.hasSkins) {
        if (owned) owned->OnBoxedValueChanged().RemoveListener<&SkinBehaviour::Initialize>(this);
    }
    setup_.equipButton->OnClick().RemoveListener<&SkinBehaviour::Equip>(this);
}

void SkinBehaviour::Equip() {
    // Only an owned skin can be worn: the button shows for no other, and nothing else equips.
    if (!IsOwned()) return;
    // The card is not redrawn here; that is left to the variable's change notification, which
    // reaches the other enabled cards too.
    setup_.currentFruitSkin->SetValue(setup_.skinIndex);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("equip");
}

}  // namespace orchard
