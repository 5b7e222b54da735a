#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

namespace orchard::synth {

/// A recipe that cannot be rendered: where in it (a path such as "voices[1].envelope.attack", or
/// a line and column when the JSON itself is broken) and what is wrong there.
class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& place, const std::string& problem)
        : std::runtime_error(place.empty() ? problem : place + ": " + problem), place_(place) {}

    [[nodiscard]] const std::string& Place() const { return place_; }

private:
    std::string place_;
};

/// A number as a problem quotes it, as short as it can be written ("0.001", "600").
[[nodiscard]] inline std::string NumberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace orchard::synth
