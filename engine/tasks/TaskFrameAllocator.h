#pragma once

#include <cstddef>

namespace engine {

/// Keeps the memory of finished task frames for the next task of the same size class, so that
/// tasks started during play (a fruit's face task on every reuse) cost no heap allocation once
/// the first few have run. Main thread only.
class TaskFrameAllocator {
public:
    [[nodiscard]] static void* Allocate(std::size_t size);
    static void Free(void* memory, std::size_t size) noexcept;
};

}  // namespace engine
