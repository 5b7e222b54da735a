#include "gameplay/FruitSettings.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/core/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "framework/DataRange.h"
#include "framework/VariableRegistry.h"
#include "framework/Variables.h"

namespace orchard {

namespace {

constexpr std::size_t kFaceCount = 4;

/// "fruit{0}.png" with the kind's two-digit number, counted from 01.
std::string PictureOf(const std::string& pattern, int kindIndex) {
    const int number = kindIndex + 1;
    const std::string twoDigits = engine::ToText(number / 10) + engine::ToText(number % 10);
    return engine::Format(pattern, twoDigits);
}

/// The picture in `file`, as dense as its pixels make it over `worldWidth` units, so a picture
/// drawn with more pixels spans the same part of the fruit.
std::shared_ptr<const engine::Sprite> LoadPicture(const std::string& file, float worldWidth, engine::Vector2 pivot) {
    const std::shared_ptr<const engine::Sprite> loaded = engine::LoadSpriteAsset(file, 1.0f, pivot);
    if (!loaded) return nullptr;
    engine::Sprite spanned = *loaded;
    spanned.pixelsPerUnit = spanned.region.width / worldWidth;
    return std::make_shared<const engine::Sprite>(std::move(spanned));
}

// The art's square, and the face box in it, in the art's units (fruits.json's `artSide`, which the
// build draws at each kind's `pictureSide`).
constexpr DataRange kArtSide{"artSide", 1.0, 4096.0};
constexpr DataRange kFaceBox[] = {{"left", 0.0, 4096.0}, {"top", 0.0, 4096.0}, {"width", 1.0, 4096.0}, {"height", 1.0, 4096.0}};
// A fruit's world radius is this times Fruit::kWeight: the largest fits the default box, and the
// box that game.json sets is checked against the catalogue once both are read (DesignerData).
constexpr DataRange kRadius{"radius", 0.05, 5.0};
// Points per merge; a long game's total stays far inside the score's 32 bits.
constexpr DataRange kScore{"score", 0.0, 10000.0};

/// A colour written "#rrggbb", or nullopt.
std::optional<engine::Color> ParseHexColor(const std::string& text) {
    unsigned value = 0;
    constexpr std::size_t kDigits = 6;
    if (text.size() != kDigits + 1 || text[0] != '#') return std::nullopt;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data() + 1, end, value, 16);
    if (fault != std::errc() || stop != end) return std::nullopt;
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xffu) / 255.0f; };
    return engine::Color{channel(16), channel(8), channel(0), 1.0f};
}

/// The kind's "juice" colour; white, with one error line, when it is not a "#rrggbb" text.
engine::Color ReadJuice(const nlohmann::json& kind, std::string_view source) {
    const auto juice = kind.find("juice");
    if (juice == kind.end()) return engine::Color::White();
    const std::optional<engine::Color> color = juice->is_string() ? ParseHexColor(juice->get<std::string>()) : std::nullopt;
    if (!color) engine::Log::Error("{0}: \"juice\" is {1}, not a colour written #rrggbb; it is white", source, juice->dump());
    return color.value_or(engine::Color::White());
}

/// The face box of the art (units of its square, y down from the top) as fractions of the body
/// from its lower-left; the whole body when the data has none.
engine::Rect ReadFaceArea(const nlohmann::json& root, std::string_view source) {
    const engine::Rect whole{0.0f, 0.0f, 1.0f, 1.0f};
    const auto box = root.find("faceBox");
    if (box == root.end()) return whole;
    if (!box->is_object()) {
        engine::Log::Error("{0}: \"faceBox\" must be an object of left, top, width and height; faces cover the whole body", source);
        return whole;
    }
    float side = 0.0f;
    if (!ReadDataNumber(root, kArtSide, side, source, DataPresence::Required)) return whole;
    // An edge left out or refused keeps the whole square's.
    float edges[] = {0.0f, 0.0f, side, side};
    const std::string boxSource = engine::Format("{0}: faceBox", source);
    for (std::size_t i = 0; i < std::size(kFaceBox); ++i) ReadDataNumber(*box, kFaceBox[i], edges[i], boxSource, DataPresence::Required);
    const auto [left, top, width, height] = edges;
    if (left + width > side || top + height > side) {
        engine::Log::Error("{0}: \"faceBox\" must lie inside the \"artSide\" square; faces cover the whole body", source);
        return whole;
    }
    return {left / side, 1.0f - (top + height) / side, width / side, height / side};
}

}  // namespace

const FruitData& FruitSettings::DataOf(FruitKind kind) const {
    static const FruitData kNone;
    if (data_.empty()) return kNone;
    const auto index = std::clamp(static_cast<int>(kind), 0, static_cast<int>(data_.size()) - 1);
    return data_[static_cast<std::size_t>(index)];
}

const FruitSkinData* FruitSettings::Look(FruitKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (static_cast<int>(kind) < 0 || index >= data_.size() || skinFiles_.empty()) return nullptr;
    if (const int skin = EquippedSkin(); skin != loadedSkin_) LoadSkin(skin);
    return &looks_[index];
}

int FruitSettings::EquippedSkin() const {
    const int skin = currentSkin_ ? currentSkin_->Value() : 0;
    return std::clamp(skin, 0, static_cast<int>(skinFiles_.size()) - 1);
}

void FruitSettings::LoadSkin(int skin) {
    const SkinFiles& files = skinFiles_[static_cast<std::size_t>(skin)];
    const engine::Vector2 facePivot{(0.5f - faceArea_.x) / faceArea_.width, (0.5f - faceArea_.y) / faceArea_.height};
    const float faceWidth = kPictureSpan * faceArea_.width;
    // The new pictures load before the old ones go, so pictures both skins share stay loaded;
    // they are decoded together first, which spreads the work over the machine's cores. The sweat
    // is left out: it shows only on a fruit over the deadline, so it is decoded when first drawn,
    // and a game that never comes near the line never holds its pixels.
    std::vector<std::filesystem::path> pictures;
    for (std::size_t kind = 0; kind < data_.size(); ++kind) {
        pictures.emplace_back(PictureOf(files.body, static_cast<int>(kind)));
        for (const std::string& face : files.faces) pictures.emplace_back(PictureOf(face, static_cast<int>(kind)));
        if (!files.glasses.empty()) pictures.emplace_back(PictureOf(files.glasses, static_cast<int>(kind)));
    }
    const auto decoded = engine::LoadTextureAssets(pictures);
    std::vector<FruitSkinData> looks;
    looks.reserve(data_.size());
    for (std::size_t kind = 0; kind < data_.size(); ++kind) {
        const int index = static_cast<int>(kind);
        // Glasses and sweat are cut to the face box like the faces, so they sit where the art puts them.
        const auto overFace = [&](const std::string& pattern) { return LoadPicture(PictureOf(pattern, index), faceWidth, facePivot); };
        const auto face = [&](std::size_t which) { return overFace(files.faces[which]); };
        const auto overlay = [&](const std::string& pattern) { return pattern.empty() ? nullptr : overFace(pattern); };
        looks.push_back({LoadPicture(PictureOf(files.body, index), kPictureSpan, {0.5f, 0.5f}), face(0), face(1), face(2), face(3),
                         overlay(files.glasses), overlay(sweatFiles_)});
    }
    looks_ = std::move(looks);
    loadedSkin_ = skin;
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
    data_.clear();
    skinFiles_.clear();
    sweatFiles_.clear();
    looks_.clear();
    loadedSkin_ = -1;
    const auto kinds = root.find("kinds");
    const auto skins = root.find("skins");
    if (!root.is_object() || kinds == root.end() || !kinds->is_array() || skins == root.end() || !skins->is_array()) {
        engine::Log::Error("{0}: the fruit catalogue needs a \"kinds\" list and a \"skins\" list", source);
        return false;
    }
    currentSkin_ = variables.Get<VariableInt>(root.value("equippedSkinVariable", std::string("FruitSkin")));
    faceArea_ = ReadFaceArea(root, source);
    sweatFiles_ = root.value("sweat", std::string());

    hasSkins_.clear();
    for (const nlohmann::json& skin : *skins) {
        SkinFiles files{skin.value("body", std::string()), {}, skin.value("glasses", std::string())};
        const auto faces = skin.find("faces");
        const bool listed = faces != skin.end() && faces->is_array();
        if (!listed || faces->size() != kFaceCount) engine::Log::Error("{0}: skin {1} needs four faces", source, skinFiles_.size());
        for (std::size_t i = 0; listed && i < std::min(faces->size(), kFaceCount); ++i) {
            if ((*faces)[i].is_string()) files.faces[i] = (*faces)[i].get<std::string>();
        }
        skinFiles_.push_back(std::move(files));
        hasSkins_.push_back(variables.Get<VariableBool>(skin.value("ownedVariable", std::string())));
    }

    for (std::size_t k = 0; k < kinds->size() && k < static_cast<std::size_t>(kFruitKindCount); ++k) {
        const nlohmann::json& kind = (*kinds)[k];
        const std::string kindSource = engine::Format("{0}: fruit kind {1}", source, k + 1);
        FruitData data{1.0f, 0};
        ReadDataNumber(kind, kRadius, data.Radius, kindSource, DataPresence::Required);
        ReadDataNumber(kind, kScore, data.Score, kindSource);
        data.JuiceColor = ReadJuice(kind, kindSource);
        data_.push_back(data);
    }
    if (data_.empty()) {
        engine::Log::Error("{0}: the fruit catalogue lists no kinds", source);
        return false;
    }
    if (!skinFiles_.empty()) LoadSkin(EquippedSkin());
    return true;
}

}  // namespace orchard
