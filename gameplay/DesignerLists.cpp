/*
 * Turns parsed designer JSON into the plain structures of a timed sequence and an audio setup.
 * Checks run from the outside in: the type of the root first, then each entry, then the members of
 * that entry. A wrong shape is logged under the name of its source and reading goes on, so one bad
 * entry costs only itself.
 */
#include "gameplay/DesignerLists.h"

#include <nlohmann/json.hpp>

#include "engine/audio/Mixer.h"
#include "engine/log/Log.h"
#include "framework/DataRange.h"

namespace orchard {

namespace {

// Seconds into the sequence; a minute is far past any the game plays.
constexpr DataRange kStepTime{"at", 0.0, 60.0};
// Every effect channel is a voice of the mixer, and the music keeps one voice of its own.
constexpr DataRange kChannels{"channels", 1, engine::Mixer::kVoiceCount - 1};
constexpr DataRange kSfxVolume{"sfxVolume", 0.0, 1.0};
constexpr DataRange kBgmVolume{"bgmVolume", 0.0, 1.0};

// A missing or non-array member gives an empty list, and entries are dropped when either string is
// absent, so the result can be shorter than the file's list. File order is kept and duplicate
// names pass through.
std::vector<SoundData> ReadSounds(const nlohmann::json& root, const char* member, std::string_view source) {
    std::vector<SoundData> sounds;
    const auto list = root.find(member);
    if (list == root.end() || !list->is_array()) {
        engine::Log::Error("{0}: \"{1}\" must list sounds", source, member);
        return sounds;
    }
    for (const nlohmann::json& entry : *list) {
        // Members are looked up only on an object; anything else gets end(), which the test below
        // rejects before either iterator is read.
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        const auto file = entry.is_object() ? entry.find("file") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() || file == entry.end() || !file->is_string()) {
            engine::Log::Error("{0}: a sound needs a \"name\" and a \"file\"; skipped", source);
            continue;
        }
        sounds.push_back({name->get<std::string>(), file->get<std::string>()});
    }
    return sounds;
}

}  // namespace

std::vector<TimelineStepData> ReadTimeline(const nlohmann::json& root, std::string_view source) {
    std::vector<TimelineStepData> steps;
    if (!root.is_array()) {
        engine::Log::Error("{0}: a timeline is a list of steps", source);
        return steps;
    }
    for (const nlohmann::json& entry : root) {
        const auto step = entry.is_object() ? entry.find("step") : entry.end();
        if (!entry.is_object() || step == entry.end() || !step->is_string()) {
            engine::Log::Error("{0}: a step needs a \"step\" name; skipped", source);
            continue;
        }
        // The time starts at 0, so a step whose time cannot be read still runs, at the start.
        // Steps stay in file order; nothing here sorts them by time.
        TimelineStepData read{0.0, step->get<std::string>()};
        ReadDataNumber(entry, kStepTime, read.at, engine::Format("{0}: step \"{1}\"", source, read.step), DataPresence::Required);
        steps.push_back(std::move(read));
    }
    return steps;
}

void ReadSoundList(const nlohmann::json& root, std::string_view source, AudioManager::Setup& audio) {
    if (!root.is_object()) {
        engine::Log::Error("{0}: the sound list must be a JSON object", source);
        return;
    }
    // Both lists are replaced outright, so a missing member empties its list, while the numbers
    // below need `audio` to hold its defaults already.
    audio.sfx = ReadSounds(root, "sfx", source);
    audio.bgm = ReadSounds(root, "bgm", source);
    ReadDataNumber(root, kChannels, audio.channels, source);
    ReadDataNumber(root, kSfxVolume, audio.sfxVolume, source);
    ReadDataNumber(root, kBgmVolume, audio.bgmVolume, source);
}

}  // namespace orchard
