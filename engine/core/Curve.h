#pragma once

#include <vector>

namespace engine {

/// A designer's keyed curve: between two keys the value follows the cubic that leaves the first
/// key with its out-tangent and arrives at the second with its in-tangent (slopes in value per
/// unit of time); beyond the ends it stays flat. An empty curve is 1 everywhere.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    Curve() = default;
    /// Keys in time order.
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    /// A curve of straight lines through (time, value) points: each key's tangents are the
    /// slopes of its neighbouring lines.
    [[nodiscard]] static Curve Linear(const std::vector<std::pair<float, float>>& points);

    [[nodiscard]] float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace engine
