#pragma once

#include <cstdint>

namespace engine {

/// Seedable random numbers (PCG32), the same sequence on every machine for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { SetSeed(seed); }

    void SetSeed(std::uint64_t seed);
    /// A whole number from `min` up to but not including `maxExclusive`; `min` when the range is empty.
    [[nodiscard]] int Range(int min, int maxExclusive);
    /// A number from `min` to `max`, both included.
    [[nodiscard]] float Range(float min, float max);
    /// A number from 0 up to but not including 1.
    [[nodiscard]] float Value();
    [[nodiscard]] std::uint32_t NextBits();

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
