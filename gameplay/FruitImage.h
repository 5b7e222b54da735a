#pragma once

#include "engine/core/Component.h"
#include "gameplay/FruitKind.h"

namespace orchard {

class VariableInt;

/// Shows one fruit kind's body picture in its image, in the equipped skin, and follows the skin
/// while enabled.
class FruitImage : public engine::Component {
public:
    explicit FruitImage(FruitKind kind) : kind_(kind) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkinChanged(int skin);
    void ShowSkin();

    FruitKind kind_;
    VariableInt* skin_ = nullptr;
};

}  // namespace orchard
