#pragma once

#include <vector>

namespace orchard {

/// A designer's curve: keys of (time, value), straight lines between them, flat beyond the ends.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    Curve() = default;
    /// Keys in time order.
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    [[nodiscard]] float Evaluate(float time) const {
        if (keys_.empty()) return 1.0f;
        if (time <= keys_.front().time) return keys_.front().value;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            const Key& a = keys_[i - 1];
            const Key& b = keys_[i];
            if (time <= b.time) return b.time > a.time ? a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time) : b.value;
        }
        return keys_.back().value;
    }

private:
    std::vector<Key> keys_;
};

}  // namespace orchard
