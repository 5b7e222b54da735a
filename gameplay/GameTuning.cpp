#include "gameplay/GameTuning.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace orchard {

namespace {

template <typename T>
void Read(const nlohmann::json& root, const char* name, T& value, std::string_view source) {
    const auto found = root.find(name);
    if (found == root.end()) return;
    if (!found->is_number()) {
        engine::Log::Error("{0}: \"{1}\" must be a number; it keeps {2}", source, name, value);
        return;
    }
    value = found->get<T>();
}

}  // namespace

void GameTuning::Load(const nlohmann::json& root, std::string_view source) {
    if (!root.is_object()) {
        engine::Log::Error("{0}: the tuning must be a JSON object; the defaults stand", source);
        return;
    }
    Read(root, "reloadCooldown", reloadCooldown, source);
    Read(root, "fixedStep", fixedStep, source);
    Read(root, "fruitFriction", fruitFriction, source);
    Read(root, "fruitBounciness", fruitBounciness, source);
    Read(root, "fruitDensity", fruitDensity, source);
    Read(root, "firstNextFruit", firstNextFruit, source);
    Read(root, "poolInitialCount", poolInitialCount, source);
    Read(root, "viewTop", viewTop, source);
    Read(root, "viewBottom", viewBottom, source);
    Read(root, "viewWidth", viewWidth, source);
    Read(root, "boxHalfWidth", boxHalfWidth, source);
    Read(root, "floorY", floorY, source);
    Read(root, "boxTopY", boxTopY, source);
    Read(root, "wallThickness", wallThickness, source);
    Read(root, "dropY", dropY, source);
    Read(root, "deadlineY", deadlineY, source);
    Read(root, "warningDepth", warningDepth, source);
    Read(root, "catY", catY, source);
    Read(root, "catSize", catSize, source);
}

}  // namespace orchard
