#pragma once

#include <cstdint>

namespace orchard::bench {

/// Heap allocations made by this process so far (every operator new).
[[nodiscard]] std::uint64_t AllocationCount();

}  // namespace orchard::bench
