/*
 * Recycles frame memory through one linked free list per 64-byte size class, last freed first
 * used; larger frames go straight to the heap. `Free` needs the size given to `Allocate`, because
 * it works out the class again from it.
 */
#include "engine/tasks/TaskFrameAllocator.h"

#include <array>
#include <new>

namespace engine {

namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClassCount = 64;  // frames up to 4 KiB are kept

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClassCount>& FreeLists() {
    static std::array<FreeBlock*, kClassCount> lists{};
    return lists;
}

// Sizes 1 to 64 give class 0, 65 gives 1 and 4096 gives 63.
std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

}  // namespace

void* TaskFrameAllocator::Allocate(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClassCount) return ::operator new(size);
    FreeBlock*& head = FreeLists()[sizeClass];
    // Allocated at the full class size, so a later, larger frame of the same class fits too.
    if (head == nullptr) return ::operator new((sizeClass + 1) * kClassBytes);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void TaskFrameAllocator::Free(void* memory, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClassCount) {
        ::operator delete(memory);
        return;
    }
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = FreeLists()[sizeClass];
    FreeLists()[sizeClass] = block;
}

}  // namespace engine
