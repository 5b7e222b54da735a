#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"

namespace orchard {

/// Plays the game's sounds by name ("drop", "combine1", …) and the background music. This
/// build has no clips or mixer yet: a request is counted by name, so play can be checked, and
/// nothing is heard.
class AudioManager : public engine::Singleton<AudioManager> {
public:
    /// Plays the sound effect called `name`.
    void PlaySFX(std::string_view name);
    /// How often `name` was asked for since start.
    [[nodiscard]] int PlayCount(std::string_view name) const;

private:
    std::map<std::string, int, std::less<>> playCounts_;
};

}  // namespace orchard
