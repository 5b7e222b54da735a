/*
 * Fits the tuned field into the safe area at a single scale and returns the camera's half height
 * and centre that place it in the middle there.
 */
#include "gameplay/scene/ViewFraming.h"

#include <algorithm>

#include "gameplay/GameTuning.h"

namespace orchard {

ViewFraming FrameView(const GameTuning& tuning, engine::Vector2 screenSize, engine::Rect safeArea) {
    const float fieldHeight = tuning.viewTop - tuning.viewBottom;
    // Sizes of zero would lead to a division by zero below, so they get a default framing.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || safeArea.width <= 0.0f || safeArea.height <= 0.0f || fieldHeight <= 0.0f ||
        tuning.viewWidth <= 0.0f) {
        return {};
    }
    // The tighter direction decides: 1600 pixels for 16 units allow 100, 900 for 10 allow 90, so
    // 90 is used.
    const float pixelsPerUnit = std::min(safeArea.height / fieldHeight, safeArea.width / tuning.viewWidth);
    // Screen pixel where the field's bottom edge lands, and where its centre line does.
    const float fieldBottomPixel = safeArea.y + (safeArea.height - fieldHeight * pixelsPerUnit) * 0.5f;
    const float fieldCentrePixel = safeArea.x + safeArea.width * 0.5f;
    ViewFraming framing;
    framing.halfHeight = screenSize.y * 0.5f / pixelsPerUnit;
    framing.centre = {(screenSize.x * 0.5f - fieldCentrePixel) / pixelsPerUnit,
                      tuning.viewBottom + (screenSize.y * 0.5f - fieldBottomPixel) / pixelsPerUnit};
    return framing;
}

}  // namespace orchard
