#pragma once

#include <cstdint>
#include <string>

#include "engine/events/Event.h"

namespace orchard {

/// The player's account record, kept in the phone platform's cloud store: best score, finished
/// games, review and no-ads flags. Shared by everything that shows or changes them.
class CloudData {
public:
    std::string DeviceId;
    bool AdFlag = false;
    std::int32_t MaxScore = 0;
    bool FreeAds = false;
    std::int32_t ClearCount = 0;
    bool Review = false;

    /// Whether the record has arrived from the cloud since start.
    [[nodiscard]] bool IsCloudDataLoaded() const { return isLoaded_; }
    /// Raised when the record arrives from the cloud.
    [[nodiscard]] engine::Event<>& OnLoaded() { return onLoaded_; }
    /// Raised with the new best score when something other than the end of a game changes it.
    [[nodiscard]] engine::Event<int>& OnMaxScoreChanged() { return onMaxScoreChanged_; }
    /// Writes the record to the cloud store; without a signed-in platform it stays local.
    void Save();
    /// Reads the record from the cloud store, once a sign-in succeeded.
    void Load();

private:
    bool isLoaded_ = false;
    engine::Event<> onLoaded_;
    engine::Event<int> onMaxScoreChanged_;
};

}  // namespace orchard
