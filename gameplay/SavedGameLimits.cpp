/*
 * Repairs a loaded game record in place, so that a restore meets only values within the box's
 * limits. The score is handled first and apart, since a record without fruits ends the work early.
 * Fruits are then filtered, cut to capacity and only after that normalised, so no work goes into
 * those dropped.
 */
#include "gameplay/SavedGameLimits.h"

#include <cmath>
#include <numbers>

#include "engine/log/Log.h"
#include "gameplay/Fruit.h"

namespace orchard {

namespace {

bool IsInside(const FruitSaveData& fruit, const BoxLimits& box) {
    // A NaN coordinate fails these comparisons, so such a fruit counts as outside.
    return fruit.PositionX >= box.left && fruit.PositionX <= box.right && fruit.PositionY >= box.bottom &&
           fruit.PositionY <= box.top;
}

}  // namespace

float NormalizedDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    // A tiny negative turn plus 360 rounds to 360 itself.
    const float turned = wrapped < 0.0f ? wrapped + 360.0f : wrapped;
    // -90 gives 270 and 725 gives 5. An infinite or NaN angle is NaN after `fmod`, fails this
    // comparison and becomes 0.
    return turned < 360.0f ? turned : 0.0f;
}

int BoxCapacity(float width, float height, float smallestRadius) {
    const double disc = std::numbers::pi * static_cast<double>(smallestRadius) * smallestRadius;
    // A 6 by 8 box with radius 0.5 gives 48 / 0.785 = 61.1, cut to 61. The radius must be above
    // zero.
    return static_cast<int>(static_cast<double>(width) * height / disc);
}

void KeepWithinBox(GameData& data, const BoxLimits& box) {
    if (data.Score < 0) {
        engine::Log::Warning("The saved game has a negative score ({0}); it is read as 0", data.Score);
        data.Score = 0;
    }
    if (!data.Fruits) return;
    std::vector<FruitSaveData>& fruits = *data.Fruits;
    const std::size_t read = fruits.size();
    // Done before the capacity check, so fruits outside the box don't take the places of good
    // ones.
    std::erase_if(fruits, [&](const FruitSaveData& fruit) { return !IsInside(fruit, box); });
    if (fruits.size() < read) {
        engine::Log::Warning("The saved game has {0} fruits outside the box; they are left out", read - fruits.size());
    }
    if (fruits.size() > static_cast<std::size_t>(box.capacity)) {
        engine::Log::Warning("The saved game has {0} fruits, more than the box can hold; the first {1} are kept",
                             fruits.size(), box.capacity);
        fruits.resize(static_cast<std::size_t>(box.capacity));
    }
    // A huge turn read from a file would otherwise reach the physics, whose sine and cosine of it
    // are too coarse to keep the body in place.
    for (FruitSaveData& fruit : fruits) {
        fruit.RotationX = NormalizedDegrees(fruit.RotationX);
        fruit.RotationY = NormalizedDegrees(fruit.RotationY);
        fruit.RotationZ = NormalizedDegrees(fruit.RotationZ);
        // Written as a negated range test so that NaN also ends up as 0.
        if (!(fruit.PositionZ >= 0.0f && fruit.PositionZ < Fruit::kDepthWrap)) fruit.PositionZ = 0.0f;
    }
}

}  // namespace orchard
