#pragma once

#include "engine/core/Component.h"
#include "gameplay/FruitKind.h"

namespace orchard {

class VariableInt;

/// Shows one fruit kind's body picture in its image, in the skin that a skin variable names,
/// as it is when the component is enabled.
class FruitImage : public engine::Component {
public:
    FruitImage(FruitKind kind, VariableInt& fruitSkin) : kind_(kind), fruitSkin_(fruitSkin) {}

protected:
    void OnEnable() override;

private:
    FruitKind kind_;
    VariableInt& fruitSkin_;
};

}  // namespace orchard
