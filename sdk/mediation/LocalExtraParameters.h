#pragma once

#include <any>
#include <map>
#include <string>

namespace sdk {

/// Values an app hands an ad unit for its loads, kept as given: the SDK reads only whether a
/// bidder's answer is among them.
class LocalExtraParameters {
public:
    void Set(const std::string& key, std::any value) { values_[key] = std::move(value); }
    /// Whether the bidder's answer was a won bid; the answer, won or lost, counts for the one
    /// load it was given to and is used up by it.
    bool TakeBidderAnswer(const std::string& responseKey, const std::string& errorKey) {
        values_.erase(errorKey);
        return values_.erase(responseKey) > 0;
    }

private:
    std::map<std::string, std::any> values_;
};

}  // namespace sdk
