#include "settings/AudioManager.h"

namespace orchard {

void AudioManager::PlaySFX(std::string_view name) {
    const auto found = playCounts_.find(name);
    if (found != playCounts_.end()) {
        ++found->second;
    } else {
        playCounts_.emplace(std::string(name), 1);
    }
}

int AudioManager::PlayCount(std::string_view name) const {
    const auto found = playCounts_.find(name);
    return found == playCounts_.end() ? 0 : found->second;
}

}  // namespace orchard
