#pragma once

#include <nlohmann/json.hpp>

namespace orchard {

/// The figures a run prints as one JSON line on exit, in the order they were added.
class RunSummary {
public:
    template <typename T>
    void Set(const std::string& key, const T& value) {
        figures_[key] = value;
    }
    /// One line of JSON without white space.
    [[nodiscard]] std::string Line() const { return figures_.dump(); }

private:
    nlohmann::ordered_json figures_ = nlohmann::ordered_json::object();
};

}  // namespace orchard
