#pragma once

#include <cstddef>
#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orchard {

/// One entry of a dictionary's stored form. (The name's spelling is the one stored data uses.)
template <typename TKey, typename TValue>
struct SerializalePair {
    TKey Key{};
    TValue Value{};

    friend bool operator==(const SerializalePair&, const SerializalePair&) = default;
};

/// A map that data stores as a list of key/value pairs, since stored data holds lists but not
/// maps. Lookups and changes use the live map; the stored list follows it only at the two hooks:
/// `OnBeforeSerialize` rewrites the list from the map, and `OnAfterDeserialize` rebuilds the map
/// from the list. `Count()` is the length of the stored list, so run-time changes do not show in
/// it until the next write-out, read-in or `Clear()`.
///
/// When a stored list repeats a key, the later pair's value wins, as `Add` would have it.
template <typename TKey, typename TValue>
class SerializableDictionary {
public:
    using Pair = SerializalePair<TKey, TValue>;

    [[nodiscard]] auto Keys() const { return std::views::keys(dictionary_); }
    [[nodiscard]] auto Values() const { return std::views::values(dictionary_); }

    /// The number of stored pairs as of the last write-out, read-in or `Clear()`; not the number
    /// of live entries.
    [[nodiscard]] std::size_t Count() const { return pairs_.size(); }

    /// The live value for `key`; throws std::out_of_range when the key is missing, as
    /// std::unordered_map::at does. Callers that may miss use `TryGetValue`.
    [[nodiscard]] const TValue& At(const TKey& key) const { return dictionary_.at(key); }

    /// The live value for `key`, or null when the key is missing.
    [[nodiscard]] const TValue* TryGetValue(const TKey& key) const {
        const auto found = dictionary_.find(key);
        return found != dictionary_.end() ? &found->second : nullptr;
    }

    /// Sets or replaces the live entry for `key`; never fails on a key that is already there.
    void Add(const TKey& key, TValue value) { dictionary_.insert_or_assign(key, std::move(value)); }
    void Add(const Pair& pair) { Add(pair.Key, pair.Value); }

    [[nodiscard]] bool ContainsKey(const TKey& key) const { return dictionary_.contains(key); }

    /// Whether the live map holds the pair's key with an equal value.
    [[nodiscard]] bool Contains(const Pair& pair) const {
        const TValue* value = TryGetValue(pair.Key);
        return value != nullptr && *value == pair.Value;
    }

    bool Remove(const TKey& key) { return dictionary_.erase(key) > 0; }

    /// Removes the entry with the pair's key, whatever its value.
    bool Remove(const Pair& pair) { return Remove(pair.Key); }

    /// Empties both the live map and the stored pairs.
    void Clear() {
        dictionary_.clear();
        pairs_.clear();
    }

    /// The live entries, in the live map's order.
    [[nodiscard]] auto begin() const { return dictionary_.begin(); }
    [[nodiscard]] auto end() const { return dictionary_.end(); }

    /// The stored form, as written out and read in.
    [[nodiscard]] const std::vector<Pair>& Pairs() const { return pairs_; }

    /// Replaces the stored form, as reading in does before `OnAfterDeserialize`.
    void SetPairs(std::vector<Pair> pairs) { pairs_ = std::move(pairs); }

    /// Before writing out: the stored pairs become the live entries, in the live map's order.
    void OnBeforeSerialize() {
        pairs_.clear();
        pairs_.reserve(dictionary_.size());
        for (const auto& [key, value] : dictionary_) pairs_.push_back({key, value});
    }

    /// After reading in: the live map becomes the stored pairs, added in list order.
    void OnAfterDeserialize() {
        dictionary_.clear();
        for (const Pair& pair : pairs_) Add(pair);
    }

private:
    std::vector<Pair> pairs_;
    std::unordered_map<TKey, TValue> dictionary_;
};

}  // namespace orchard
