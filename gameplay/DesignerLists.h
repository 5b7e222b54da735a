#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "settings/AudioManager.h"

namespace orchard {

/// One timed step of a scripted sequence, as the designer wrote it.
struct TimelineStepData {
    double at = 0.0;
    std::string step;
};

/// The steps of a timeline file (`gameover_timeline.json`: a list of {"at": seconds, "step":
/// name}); a step without a name gives one error line naming `source` and is skipped, one
/// without a sane time gives one and runs at the start.
[[nodiscard]] std::vector<TimelineStepData> ReadTimeline(const nlohmann::json& root, std::string_view source);

/// Fills the sounds, channels and volumes of `audio` from a sound list (`sounds.json`); a faulty
/// entry gives one error line naming `source` and is skipped, a faulty number keeps its default.
void ReadSoundList(const nlohmann::json& root, std::string_view source, AudioManager::Setup& audio);

}  // namespace orchard
