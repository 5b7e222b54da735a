#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace orchard {

class VariableBool;
class VariableInt;

/// The state side of a skin card: for sale (the buy button and a lock over the banner), owned
/// (the equip button) or equipped (the equipped mark and its two effects). It follows the
/// equipped skin and every ownership flag while shown, so every card changes as soon as a skin
/// is bought or equipped anywhere.
class SkinBehaviour : public engine::Component {
public:
    struct Setup {
        /// The equipped skin, `FruitSkin`; required.
        VariableInt* currentFruitSkin = nullptr;
        /// Ownership per skin, as the fruit catalogue lists them; a skin without a variable is not owned.
        std::vector<VariableBool*> hasSkins;
        int skinIndex = 0;
        /// The same button as the card's purchase button.
        engine::Button* buyButton = nullptr;
        engine::Button* equipButton = nullptr;
        engine::Object* alreadyEquip = nullptr;
        engine::Object* effect01 = nullptr;
        engine::Object* effect02 = nullptr;
        engine::Object* locked = nullptr;
    };

    explicit SkinBehaviour(Setup setup) : setup_(std::move(setup)) {}

    /// Shows the card's state as the variables have it now.
    void Initialize();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool IsOwned() const;
    void Equip();

    Setup setup_;
};

}  // namespace orchard
