#pragma once

#include <algorithm>
#include <vector>

namespace orchard::bench {

/// The middle value (the mean of the two middle ones for an even count); 0 for none. The machine
/// is shared and noisy, and a median shrugs off the rounds it disturbed.
[[nodiscard]] inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) * 0.5;
}

}  // namespace orchard::bench
