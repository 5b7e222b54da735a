#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Vector.h"

namespace engine {
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace orchard {

class LocalizedString;

/// The word of a celebration banner: a label on an interface layer, shown while the banner's
/// object is and kept over a box of the banner's picture wherever the banner is drawn, popping
/// in on game time. Banners shown together in one frame (the largest merge shows every one)
/// say one word between them: the last of the group shows its `together` template, the others
/// hide theirs.
class BannerWord : public engine::Component {
public:
    struct Setup {
        engine::SpriteRenderer* banner = nullptr;
        /// The word's box in the picture, as fractions from its lower-left corner.
        engine::Vector2 boxMin;
        engine::Vector2 boxMax{1.0f, 1.0f};
        /// A screen-covering element of a canvas, and the label on it, hidden until shown.
        engine::RectTransform* layer = nullptr;
        engine::RectTransform* label = nullptr;
        LocalizedString* word = nullptr;
        std::string alone;
        std::string together;
        /// The label's scale over the seconds since it was shown.
        engine::Curve pop;
    };

    explicit BannerWord(Setup setup) : setup_(std::move(setup)) {}

    /// The banners that say one word when shown together, this one among them, in the order
    /// they are shown; shared by each of them.
    void SetGroup(std::shared_ptr<const std::vector<BannerWord*>> group) { group_ = std::move(group); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Place();
    [[nodiscard]] bool ShownWithWholeGroup() const;

    Setup setup_;
    std::shared_ptr<const std::vector<BannerWord*>> group_;
    std::int64_t shownFrame_ = -1;
    float seconds_ = 0.0f;
};

}  // namespace orchard
