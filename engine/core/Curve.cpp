/*
 * Holds the end values outside the keys and blends the two neighbouring keys with a cubic between
 * them.
 */
#include "engine/core/Curve.h"

namespace engine {

Curve Curve::Linear(const std::vector<std::pair<float, float>>& points) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Key key{points[i].first, points[i].second, 0.0f, 0.0f};
        if (i > 0) {
            const float span = points[i].first - points[i - 1].first;
            // Two points at the same time get slope 0 here instead of a division by zero.
            key.inTangent = span > 0.0f ? (points[i].second - points[i - 1].second) / span : 0.0f;
        }
        if (i + 1 < points.size()) {
            const float span = points[i + 1].first - points[i].first;
            key.outTangent = span > 0.0f ? (points[i + 1].second - points[i].second) / span : 0.0f;
        }
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 1.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    std::size_t next = 1;
    while (keys_[next].time < time) ++next;
    const Key& a = keys_[next - 1];
    const Key& b = keys_[next];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // Cubic Hermite on the unit interval, tangents scaled to it.
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are slopes per unit of time, hence the factor span. Linear points (0, 0) and (2, 4)
    // have slope 2: at time 1, t is 0.5 and the terms 0 + 0.5 + 2 - 0.5 give 2, on the line.
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * a.value + (t3 - 2.0f * t2 + t) * a.outTangent * span + (-2.0f * t3 + 3.0f * t2) * b.value +
           (t3 - t2) * b.inTangent * span;
}

}  // namespace engine
