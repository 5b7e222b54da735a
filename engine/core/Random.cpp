/*
 * Generates repeatable random numbers with a PCG generator. All draws share one state, advanced by
 * NextBits, so their order matters. An empty integer range draws nothing.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

void Random::SetSeed(std::uint64_t seed) {
    state_ = 0;
    (void)NextBits();
    state_ += seed;
    (void)NextBits();
}

std::uint32_t Random::NextBits() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // A right rotation; the mask keeps the left shift below 32 when rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    // For a span of 10 the limit is 4294967290, so the top six values are redrawn.
    std::uint64_t bits = NextBits();
    while (bits >= limit) bits = NextBits();
    return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

float Random::Value() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) {
    // Dividing by one less than Value does lets t reach 1.
    const float t = static_cast<float>(NextBits() >> 8) * (1.0f / 16777215.0f);
    return min + (max - min) * t;
}

}  // namespace engine
