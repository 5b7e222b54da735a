#include "gameplay/FruitSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/core/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "framework/VariableRegistry.h"
#include "framework/Variables.h"

namespace orchard {

namespace {

constexpr float kDefaultPixelsPerUnit = 128.0f;

/// "fruit{0}.png" with the kind's two-digit number, counted from 01.
std::string PictureOf(const std::string& pattern, int kindIndex) {
    const int number = kindIndex + 1;
    const std::string twoDigits = engine::ToText(number / 10) + engine::ToText(number % 10);
    return engine::Format(pattern, twoDigits);
}

}  // namespace

const FruitSkinData* FruitSettings::Look(int kind, int skin) const {
    if (kind < 0 || skin < 0 || static_cast<std::size_t>(kind) >= data_.size()) return nullptr;
    const std::vector<FruitSkinData>& skins = data_[static_cast<std::size_t>(kind)].Skins;
    return static_cast<std::size_t>(skin) < skins.size() ? &skins[static_cast<std::size_t>(skin)] : nullptr;
}

const FruitData& FruitSettings::DataOf(FruitKind kind) const {
    static const FruitData kNone;
    if (data_.empty()) return kNone;
    const auto index = std::clamp(static_cast<int>(kind), 0, static_cast<int>(data_.size()) - 1);
    return data_[static_cast<std::size_t>(index)];
}

bool FruitSettings::Load(const nlohmann::json& root, std::string_view source, const VariableRegistry& variables) {
    try {
        return LoadChecked(root, source, variables);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("{0}: the fruit catalogue is malformed: {1}", source, error.what());
        data_.clear();
        return false;
    }
}

bool FruitSettings::LoadChecked(const nlohmann::json& root, std::string_view source, const VariableRegistry& variables) {
    const auto kinds = root.find("kinds");
    const auto skins = root.find("skins");
    if (!root.is_object() || kinds == root.end() || !kinds->is_array() || skins == root.end() || !skins->is_array()) {
        engine::Log::Error("{0}: the fruit catalogue needs a \"kinds\" list and a \"skins\" list", source);
        return false;
    }
    const float pixelsPerUnit = root.value("pixelsPerUnit", kDefaultPixelsPerUnit);
    currentSkin_ = variables.Get<VariableInt>(root.value("equippedSkinVariable", std::string("FruitSkin")));

    struct SkinPictures {
        std::string body;
        std::vector<std::string> faces;
    };
    std::vector<SkinPictures> pictures;
    hasSkins_.clear();
    for (const nlohmann::json& skin : *skins) {
        SkinPictures entry{skin.value("body", std::string()), {}};
        if (const auto faces = skin.find("faces"); faces != skin.end() && faces->is_array()) {
            for (const nlohmann::json& face : *faces) entry.faces.push_back(face.is_string() ? face.get<std::string>() : std::string());
        }
        if (entry.faces.size() != 4) engine::Log::Error("{0}: skin {1} needs four faces", source, pictures.size());
        entry.faces.resize(4);
        pictures.push_back(std::move(entry));
        hasSkins_.push_back(variables.Get<VariableBool>(skin.value("ownedVariable", std::string())));
    }

    data_.clear();
    for (std::size_t k = 0; k < kinds->size() && k < static_cast<std::size_t>(kFruitKindCount); ++k) {
        const nlohmann::json& kind = (*kinds)[k];
        FruitData data;
        data.Radius = kind.is_object() ? kind.value("radius", 0.0f) : 0.0f;
        data.Score = kind.is_object() ? kind.value("score", 0) : 0;
        if (data.Radius <= 0.0f) {
            engine::Log::Error("{0}: fruit kind {1} needs a positive radius; it gets 1", source, k + 1);
            data.Radius = 1.0f;
        }
        for (const SkinPictures& skin : pictures) {
            const int index = static_cast<int>(k);
            data.Skins.push_back({engine::LoadSpriteAsset(PictureOf(skin.body, index), pixelsPerUnit), engine::LoadSpriteAsset(PictureOf(skin.faces[0], index), pixelsPerUnit),
                                  engine::LoadSpriteAsset(PictureOf(skin.faces[1], index), pixelsPerUnit), engine::LoadSpriteAsset(PictureOf(skin.faces[2], index), pixelsPerUnit),
                                  engine::LoadSpriteAsset(PictureOf(skin.faces[3], index), pixelsPerUnit)});
        }
        data_.push_back(std::move(data));
    }
    if (data_.empty()) engine::Log::Error("{0}: the fruit catalogue lists no kinds", source);
    return !data_.empty();
}

}  // namespace orchard
