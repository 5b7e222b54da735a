#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "framework/Language.h"

namespace engine {
class RectTransform;
}

namespace orchard {

class VariableLanguage;

/// Lays a row out as a reader of the language expects: in a right-to-left language its children
/// swap sides (an icon that leads on the left leads on the right), as designed otherwise.
class RightToLeftMirror : public engine::Component {
public:
    explicit RightToLeftMirror(VariableLanguage& language) : language_(&language) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Designed {
        engine::RectTransform* element;
        engine::Vector2 anchorMin, anchorMax, pivot, position;
    };

    void Apply(Language language);

    VariableLanguage* language_;
    std::vector<Designed> designed_;
};

}  // namespace orchard
