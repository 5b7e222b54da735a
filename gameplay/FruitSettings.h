#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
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
    /// Drawn over the face, where it sits; null in a skin without one.
    std::shared_ptr<const engine::Sprite> Glasses;
    /// Worried brows and a drop of sweat, laid over the face while the fruit sits over the
    /// deadline; the same drawing in every skin, null when the catalogue names none.
    std::shared_ptr<const engine::Sprite> Sweat;
};

/// One fruit kind.
struct FruitData {
    /// A fruit's scale is `Radius` times 0.61; the merge vibration lasts `Radius` times 10 ms.
    float Radius = 0.0f;
    /// Points a merge of two fruits of this kind adds.
    std::int32_t Score = 0;
    /// The colour of the kind's juice, which its merges splash.
    engine::Color JuiceColor = engine::Color::White();
};

/// The fruit catalogue: every kind's size and points, the pictures of the equipped skin, and the
/// variables of the equipped skin and of skin ownership. Shared by everything that shows fruit.
///
/// Only the equipped skin's pictures are loaded. They load when a look is first asked for after
/// the skin changed (at start, for the skin equipped then), and the catalogue lets go of the
/// previous skin's at that moment, so their textures go once nothing draws them any more.
class FruitSettings {
public:
    /// World units a fruit picture spans at scale 1: the diameter of the unit circle every fruit
    /// collider has, so the pictures scale with the fruit.
    static constexpr float kPictureSpan = 2.0f;

    [[nodiscard]] VariableInt* CurrentSkin() const { return currentSkin_; }
    [[nodiscard]] const std::vector<VariableBool*>& HasSkins() const { return hasSkins_; }
    [[nodiscard]] const std::vector<FruitData>& Data() const { return data_; }
    /// The entry of `kind`; kinds outside the catalogue give the last entry.
    [[nodiscard]] const FruitData& DataOf(FruitKind kind) const;
    /// The pictures of `kind` in the equipped skin (a skin number past the last skin counts as
    /// the last), or nullptr for kinds outside the catalogue.
    [[nodiscard]] const FruitSkinData* Look(FruitKind kind);
    /// The number of skins every kind has pictures for.
    [[nodiscard]] int SkinCount() const { return static_cast<int>(hasSkins_.size()); }
    /// Where a face picture lies on its body picture: fractions of the body's side, from its
    /// lower-left corner.
    [[nodiscard]] engine::Rect FaceArea() const { return faceArea_; }

    /// Fills the catalogue from designer data: sizes and points per kind, where the faces lie,
    /// and per skin the picture files and the ownership variable; loads the equipped skin's
    /// pictures. Faults give one error line each and a safe value (a missing picture draws
    /// nothing); false when the data has no usable kinds.
    bool Load(const nlohmann::json& root, std::string_view source, const VariableRegistry& variables);

private:
    /// Picture file patterns of one skin; "{0}" is the kind's two-digit number.
    struct SkinFiles {
        std::string body;
        std::array<std::string, 4> faces;
        /// Empty in a skin without glasses.
        std::string glasses;
    };

    bool LoadChecked(const nlohmann::json& root, std::string_view source, const VariableRegistry& variables);
    [[nodiscard]] int EquippedSkin() const;
    void LoadSkin(int skin);

    VariableInt* currentSkin_ = nullptr;
    std::vector<VariableBool*> hasSkins_;
    std::vector<FruitData> data_;
    std::vector<SkinFiles> skinFiles_;
    /// The sweat's file pattern, shared by the skins; empty when there is none.
    std::string sweatFiles_;
    /// Per kind, the pictures of `loadedSkin_`.
    std::vector<FruitSkinData> looks_;
    int loadedSkin_ = -1;
    engine::Rect faceArea_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace orchard
