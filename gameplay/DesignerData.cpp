#include "gameplay/DesignerData.h"

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/JsonFile.h"
#include "framework/Variables.h"

#include <algorithm>

namespace orchard {

namespace {

std::optional<nlohmann::json> ReadDataFile(const char* name) {
    const std::filesystem::path path = engine::GetApplication().FindAsset(name);
    if (path.empty()) return std::nullopt;
    return ReadJsonFile(path);
}

std::vector<TimelineStepData> ReadTimeline(const nlohmann::json& root, std::string_view source) {
    std::vector<TimelineStepData> steps;
    if (!root.is_array()) {
        engine::Log::Error("{0}: a timeline is a list of steps", source);
        return steps;
    }
    for (const nlohmann::json& entry : root) {
        const auto at = entry.is_object() ? entry.find("at") : entry.end();
        const auto step = entry.is_object() ? entry.find("step") : entry.end();
        if (!entry.is_object() || at == entry.end() || !at->is_number() || step == entry.end() || !step->is_string()) {
            engine::Log::Error("{0}: a step needs a time \"at\" and a \"step\" name; skipped", source);
            continue;
        }
        steps.push_back({at->get<double>(), step->get<std::string>()});
    }
    return steps;
}

std::vector<SoundData> ReadSounds(const nlohmann::json& root, const char* member, std::string_view source) {
    std::vector<SoundData> sounds;
    const auto list = root.find(member);
    if (list == root.end() || !list->is_array()) {
        engine::Log::Error("{0}: \"{1}\" must list sounds", source, member);
        return sounds;
    }
    for (const nlohmann::json& entry : *list) {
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

void ReadAudio(const nlohmann::json& root, std::string_view source, AudioManager::Setup& audio) {
    if (!root.is_object()) {
        engine::Log::Error("{0}: the sound list must be a JSON object", source);
        return;
    }
    audio.sfx = ReadSounds(root, "sfx", source);
    audio.bgm = ReadSounds(root, "bgm", source);
    if (const auto channels = root.find("channels"); channels != root.end() && channels->is_number_integer()) {
        audio.channels = std::max(1, channels->get<int>());
    }
    if (const auto volume = root.find("sfxVolume"); volume != root.end() && volume->is_number()) audio.sfxVolume = volume->get<float>();
    if (const auto volume = root.find("bgmVolume"); volume != root.end() && volume->is_number()) audio.bgmVolume = volume->get<float>();
}

}  // namespace

void DesignerData::Load() {
    if (auto root = ReadDataFile("variables.json")) variables.Load(*root, "variables.json");
    variables.MakeAllLive();
    if (auto root = ReadDataFile("events.json")) events.Load(*root, "events.json");
    if (auto root = ReadDataFile("game.json")) tuning.Load(*root, "game.json");
    if (auto root = ReadDataFile("fruits.json")) fruits.Load(*root, "fruits.json", variables);
    if (auto root = ReadDataFile("gameover_timeline.json")) gameoverTimeline = ReadTimeline(*root, "gameover_timeline.json");
    if (auto root = ReadDataFile("sounds.json")) ReadAudio(*root, "sounds.json", audio);
    audio.backgroundMusic = variables.Get<VariableBool>("BGM");
    audio.sound = variables.Get<VariableBool>("Sound");
}

}  // namespace orchard
