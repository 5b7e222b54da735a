#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Sprite.h"
#include "gameplay/FruitKind.h"

namespace orchard {

class VariableBool;
class VariableInt;
class VariableRegistry;

/// The pictures of one fruit kind in one skin.
struct FruitSkinData {
    std::shared_ptr<const engine::Sprite> Sprite;
    /// Eyes open: the resting face.
    std::shared_ptr<const engine::Sprite> Animation01;
    /// Eyes closed: the blink.
    std::shared_ptr<const engine::Sprite> Animation02;
    /// After a collision with the falling fruit.
    std::shared_ptr<const engine::Sprite> Animation03;
    /// Falling, over the deadline, held, or the game has ended.
    std::shared_ptr<const engine::Sprite> Animation04;
};

/// One fruit kind.
struct FruitData {
    /// Indexed by skin number.
    std::vector<FruitSkinData> Skins;
    /// A fruit's scale is `Radius` times 0.61; the merge vibration lasts `Radius` times 10 ms.
    float Radius = 0.0f;
    /// Points a merge of two fruits of this kind adds.
    std::int32_t Score = 0;
};

/// The fruit catalogue: every kind's size, points and pictures in every skin, with the
/// variables of the equipped skin and of skin ownership. Shared by everything that shows fruit.
class FruitSettings {
public:
    [[nodiscard]] VariableInt* CurrentSkin() const { return currentSkin_; }
    [[nodiscard]] const std::vector<VariableBool*>& HasSkins() const { return hasSkins_; }
    [[nodiscard]] const std::vector<FruitData>& Data() const { return data_; }
    /// The entry of `kind`; kinds outside the catalogue give the last entry.
    [[nodiscard]] const FruitData& DataOf(FruitKind kind) const;
    /// The pictures of `kind` in `skin`, or nullptr when the catalogue has none.
    [[nodiscard]] const FruitSkinData* Look(int kind, int skin) const;
    /// The number of skins every kind has pictures for.
    [[nodiscard]] int SkinCount() const { return static_cast<int>(hasSkins_.size()); }

    /// Fills the catalogue from designer data: sizes and points per kind, and per skin the
    /// picture files and the ownership variable. Faults give one error line each and a safe
    /// value (a missing picture draws nothing); false when the data has no usable kinds.
    bool Load(const nlohmann::json& root, std::string_view source, const VariableRegistry& variables);

private:
    bool LoadChecked(const nlohmann::json& root, std::string_view source, const VariableRegistry& variables);

    VariableInt* currentSkin_ = nullptr;
    std::vector<VariableBool*> hasSkins_;
    std::vector<FruitData> data_;
};

}  // namespace orchard
