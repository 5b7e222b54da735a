#include "gameplay/GameTuning.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/DataRange.h"
#include "gameplay/FruitKind.h"

namespace orchard {

namespace {

template <typename T>
struct TunedNumber {
    DataRange range;
    T GameTuning::*member;
};

// Positions are in world units with the box at the origin; the ranges keep every body Box2D
// makes from them far inside the sizes it is built for.
constexpr TunedNumber<float> kFloats[] = {
    {{"reloadCooldown", 0.0, 10.0}, &GameTuning::reloadCooldown},
    // Shorter steps cost more physics steps a frame than a phone can run; longer ones tunnel.
    {{"fixedStep", 1.0 / 600.0, 1.0 / 10.0}, &GameTuning::fixedStep},
    {{"fruitFriction", 0.0, 1.0}, &GameTuning::fruitFriction},
    {{"fruitBounciness", 0.0, 1.0}, &GameTuning::fruitBounciness},
    {{"fruitDensity", 0.01, 100.0}, &GameTuning::fruitDensity},
    // Past this even the smallest fruit stops turning almost at once and slides instead of rolling.
    {{"fruitRollingResistance", 0.0, 10.0}, &GameTuning::fruitRollingResistance},
    {{"viewTop", -100.0, 100.0}, &GameTuning::viewTop},
    {{"viewBottom", -100.0, 100.0}, &GameTuning::viewBottom},
    {{"viewWidth", 1.0, 200.0}, &GameTuning::viewWidth},
    // The widest fruit of the catalogue must fit too (DesignerData checks it).
    {{"boxHalfWidth", 1.0, 50.0}, &GameTuning::boxHalfWidth},
    {{"floorY", -50.0, 50.0}, &GameTuning::floorY},
    {{"boxTopY", -50.0, 50.0}, &GameTuning::boxTopY},
    // Box2D merges polygon corners closer than half a centimetre: thinner walls would lose theirs.
    {{"wallThickness", 0.05, 10.0}, &GameTuning::wallThickness},
    {{"dropY", -50.0, 50.0}, &GameTuning::dropY},
    {{"deadlineY", -50.0, 50.0}, &GameTuning::deadlineY},
    {{"warningDepth", 0.05, 50.0}, &GameTuning::warningDepth},
    {{"catY", -50.0, 50.0}, &GameTuning::catY},
    {{"catSize", 0.05, 20.0}, &GameTuning::catSize},
};

constexpr TunedNumber<int> kIntegers[] = {
    {{"firstNextFruit", 0, kDealtKindCount - 1}, &GameTuning::firstNextFruit},
    // Clones per pooled kind, made before play: more would only slow the start.
    {{"poolInitialCount", 0, 64}, &GameTuning::poolInitialCount},
};

// Heights that must come in this order, each in range on its own: a box without height, a
// deadline outside the box or a drop below it would give Box2D shapes it cannot build.
struct Order {
    const TunedNumber<float>* lower;
    const TunedNumber<float>* upper;
    float gap;
    std::string_view why;
};

constexpr const TunedNumber<float>& Tuned(float GameTuning::*member) {
    for (const TunedNumber<float>& number : kFloats) {
        if (number.member == member) return number;
    }
    throw "not a tuned number";
}

constexpr Order kOrders[] = {
    {&Tuned(&GameTuning::viewBottom), &Tuned(&GameTuning::viewTop), 1.0f, "the view needs a height"},
    {&Tuned(&GameTuning::floorY), &Tuned(&GameTuning::boxTopY), 1.0f, "the box needs a height"},
    {&Tuned(&GameTuning::floorY), &Tuned(&GameTuning::deadlineY), 0.1f, "the deadline lies inside the box"},
    {&Tuned(&GameTuning::deadlineY), &Tuned(&GameTuning::boxTopY), 0.1f, "the deadline lies inside the box"},
    {&Tuned(&GameTuning::deadlineY), &Tuned(&GameTuning::dropY), 0.1f, "fruit is dropped from above the deadline"},
};

}  // namespace

void GameTuning::Load(const nlohmann::json& root, std::string_view source) {
    if (!root.is_object()) {
        engine::Log::Error("{0}: the tuning must be a JSON object; the defaults stand", source);
        return;
    }
    const GameTuning before = *this;
    for (const TunedNumber<float>& number : kFloats) ReadDataNumber(root, number.range, this->*number.member, source);
    for (const TunedNumber<int>& number : kIntegers) ReadDataNumber(root, number.range, this->*number.member, source);
    // Putting a refused pair back can break another pair, but every refusal puts back at least
    // one value read, so this ends; the values before the load keep every order.
    for (bool refused = true; refused;) {
        refused = false;
        for (const Order& order : kOrders) {
            float& lower = this->*order.lower->member;
            float& upper = this->*order.upper->member;
            const float lowerBefore = before.*order.lower->member;
            const float upperBefore = before.*order.upper->member;
            if (lower + order.gap <= upper || (lower == lowerBefore && upper == upperBefore)) continue;
            engine::Log::Error("{0}: \"{1}\" {2} must lie at least {3} below \"{4}\" {5} ({6}); they keep {7} and {8}", source,
                               order.lower->range.key, lower, order.gap, order.upper->range.key, upper, order.why, lowerBefore, upperBefore);
            lower = lowerBefore;
            upper = upperBefore;
            refused = true;
        }
    }
}

}  // namespace orchard
