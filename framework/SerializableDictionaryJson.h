#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/SerializableDictionary.h"

namespace orchard {

// The JSON form of a stored pair: {"Key": ..., "Value": ...}, found by nlohmann through these.

template <typename TKey, typename TValue>
void to_json(nlohmann::json& json, const SerializalePair<TKey, TValue>& pair) {
    json = nlohmann::json{{"Key", pair.Key}, {"Value", pair.Value}};
}

template <typename TKey, typename TValue>
void from_json(const nlohmann::json& json, SerializalePair<TKey, TValue>& pair) {
    json.at("Key").get_to(pair.Key);
    json.at("Value").get_to(pair.Value);
}

/// Writes the dictionary out as the JSON list of its stored pairs, which it first rewrites from
/// the live map.
template <typename TKey, typename TValue>
[[nodiscard]] nlohmann::json WriteOut(SerializableDictionary<TKey, TValue>& dictionary) {
    dictionary.OnBeforeSerialize();
    return dictionary.Pairs();
}

/// Reads the dictionary in from a JSON list of pairs. A value that is not such a list gives one
/// error line naming `source`, and the dictionary keeps what it held; no exception leaves.
template <typename TKey, typename TValue>
bool ReadIn(const nlohmann::json& json, SerializableDictionary<TKey, TValue>& dictionary, std::string_view source) {
    using Pairs = std::vector<SerializalePair<TKey, TValue>>;
    Pairs pairs;
    try {
        pairs = json.get<Pairs>();
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("{0}: not a list of key/value pairs: {1}", source, error.what());
        return false;
    }
    dictionary.SetPairs(std::move(pairs));
    dictionary.OnAfterDeserialize();
    return true;
}

}  // namespace orchard
