/*
 * Samples three curves at one moment and writes them to a text's local y, uniform scale and alpha;
 * x, z and the colour itself stay as they were.
 */
#include "effects/RiseAndFade.h"

#include "engine/ui/Text.h"

namespace orchard {

void RiseAndFade::Apply(engine::Text& text, float seconds) const {
    engine::Transform& transform = text.GetTransform();
    const engine::Vector3 at = transform.LocalPosition();
    transform.SetLocalPosition({at.x, rise.Evaluate(seconds), at.z});
    const float size = scale.Evaluate(seconds);
    transform.SetLocalScale({size, size, 1.0f});
    text.SetColor(text.GetColor().WithAlpha(alpha.Evaluate(seconds)));
}

}  // namespace orchard
