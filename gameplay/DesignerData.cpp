#include "gameplay/DesignerData.h"

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/JsonFile.h"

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

}  // namespace

void DesignerData::Load() {
    if (auto root = ReadDataFile("variables.json")) variables.Load(*root, "variables.json");
    variables.MakeAllLive();
    if (auto root = ReadDataFile("events.json")) events.Load(*root, "events.json");
    if (auto root = ReadDataFile("game.json")) tuning.Load(*root, "game.json");
    if (auto root = ReadDataFile("fruits.json")) fruits.Load(*root, "fruits.json", variables);
    if (auto root = ReadDataFile("gameover_timeline.json")) gameoverTimeline = ReadTimeline(*root, "gameover_timeline.json");
}

}  // namespace orchard
