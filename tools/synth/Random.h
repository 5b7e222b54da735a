#pragma once

#include <cstdint>

namespace orchard::synth {

/// SplitMix64: small and fast, and the same numbers on every machine, so a recipe renders to the
/// same bytes everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// From 0 (included) to 1 (excluded).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    /// From -1 (included) to 1 (excluded).
    double Signed() { return 2.0 * Uniform() - 1.0; }

private:
    std::uint64_t state_;
};

}  // namespace orchard::synth
