#pragma once

#include <cstdint>

namespace orchard::bench {

/// Heap allocations this process has made so far, on any thread: every call of the malloc family
/// (malloc, calloc, realloc, reallocarray, aligned_alloc, posix_memalign, memalign, valloc,
/// pvalloc), which is also where operator new and every library's allocator end up.
[[nodiscard]] std::uint64_t AllocationCount();

}  // namespace orchard::bench
