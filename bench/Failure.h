#pragma once

#include <stdexcept>

namespace orchard::bench {

/// A figure that cannot be taken honestly: the benchmark stops, says why and exits non-zero. An
/// exception rather than an exit, so the engines and scratch folders on the way out are torn down.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orchard::bench
