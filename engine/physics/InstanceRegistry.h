#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Components of one kind kept sorted by instance id: found by id in logarithmic time and
/// walked in creation order, which keeps every pass over them deterministic.
template <typename T>
class InstanceRegistry {
public:
    /// Reserves room for `expected` items; more only grows the storage.
    explicit InstanceRegistry(std::size_t expected) { items_.reserve(expected); }

    /// Adding an item twice keeps one entry.
    void Add(T& item) {
        const auto at = LowerBound(item.InstanceId());
        if (at != items_.cend() && (*at)->InstanceId() == item.InstanceId()) return;
        items_.insert(at, &item);
    }

    /// Removing an item that is not there does nothing.
    void Remove(const T& item) {
        const auto at = LowerBound(item.InstanceId());
        if (at != items_.cend() && *at == &item) items_.erase(at);
    }

    /// The live item with that id, or nullptr.
    [[nodiscard]] T* Find(int instanceId) const {
        const auto at = LowerBound(instanceId);
        return at != items_.cend() && (*at)->InstanceId() == instanceId ? *at : nullptr;
    }

    /// In creation order. Invalidated by Add and Remove.
    [[nodiscard]] std::span<T* const> Items() const { return items_; }

private:
    [[nodiscard]] auto LowerBound(int instanceId) const {
        return std::lower_bound(items_.cbegin(), items_.cend(), instanceId,
                                [](const T* item, int id) { return item->InstanceId() < id; });
    }

    std::vector<T*> items_;
};

}  // namespace engine
