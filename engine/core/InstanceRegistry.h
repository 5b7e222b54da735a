#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// The instance id an item is filed under: its own, by default.
struct OwnInstanceId {
    template <typename T>
    [[nodiscard]] int operator()(const T& item) const {
        return item.InstanceId();
    }
};

/// Items kept sorted by an instance id (`KeyOf`, the item's own by default): found by id in
/// logarithmic time and walked in creation order, which keeps every pass over them
/// deterministic. Adding and removing never allocate once the expected room is reserved.
template <typename T, typename KeyOf = OwnInstanceId>
class InstanceRegistry {
public:
    /// Reserves room for `expected` items; more only grows the storage.
    explicit InstanceRegistry(std::size_t expected) { items_.reserve(expected); }

    /// Adding an item twice keeps one entry.
    void Add(T& item) {
        const int id = KeyOf{}(item);
        const auto at = LowerBound(id);
        if (at != items_.cend() && KeyOf{}(**at) == id) return;
        items_.insert(at, &item);
    }

    /// Removing an item that is not there does nothing.
    void Remove(const T& item) {
        const auto at = LowerBound(KeyOf{}(item));
        if (at != items_.cend() && *at == &item) items_.erase(at);
    }

    /// The live item with that id, or nullptr.
    [[nodiscard]] T* Find(int instanceId) const {
        const auto at = LowerBound(instanceId);
        return at != items_.cend() && KeyOf{}(**at) == instanceId ? *at : nullptr;
    }

    /// In creation order. Invalidated by Add and Remove.
    [[nodiscard]] std::span<T* const> Items() const { return items_; }
    [[nodiscard]] std::size_t Size() const { return items_.size(); }
    void Clear() { items_.clear(); }

private:
    [[nodiscard]] auto LowerBound(int instanceId) const {
        return std::lower_bound(items_.cbegin(), items_.cend(), instanceId,
                                [](const T* item, int id) { return KeyOf{}(*item) < id; });
    }

    std::vector<T*> items_;
};

}  // namespace engine
