#pragma once

#include "gameplay/GameData.h"

namespace orchard {

/// Where a restore may put fruits back, in the box's frame: every centre inside the rectangle,
/// and no more fruits than the box can hold.
struct BoxLimits {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    int capacity = 0;
};

/// Euler angles as the saved game states them: 0 up to 360 degrees.
[[nodiscard]] float NormalizedDegrees(float degrees);

/// The most fruits of `smallestRadius` a rectangle can hold: its area over one fruit's disc, more
/// than the densest packing of equal discs (about 0.91 of the area) could ever fit.
[[nodiscard]] int BoxCapacity(float width, float height, float smallestRadius);

/// Makes a read record safe to restore, whatever the text held: turns brought into 0 up to 360
/// degrees, drawing depths into the fruits' range, fruits whose centre lies outside the box left
/// out, fruits beyond the box's capacity left out, a negative score read as 0. Each kind of fault
/// found gives one warning line.
void KeepWithinBox(GameData& data, const BoxLimits& box);

}  // namespace orchard
