#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "sdk/mediation/BannerAds.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace sdk {

/// The banner on the screen: a strip of the standard banner size at the top or bottom of the
/// safe area, the house art centred on the background colour the app chose. It takes the
/// touches on it, as a phone's banner does, and reports them to its owner.
class BannerView : public engine::Component {
public:
    /// The strip's object, for a test or a player that looks for it by name.
    static constexpr const char* kBannerName = "AdBanner";

    struct Parts {
        engine::RectTransform* safeArea = nullptr;
        engine::RectTransform* strip = nullptr;
        engine::Image* background = nullptr;
        engine::RectTransform* art = nullptr;
        engine::Button* button = nullptr;
    };

    /// Builds the view on a canvas of its own under `parent`, hidden; it reports to `owner`.
    static BannerView& Build(engine::Transform& parent, BannerAds& owner);

    BannerView(const Parts& parts, BannerAds& owner) : parts_(parts), owner_(owner) {}

    /// The strip's size in screen pixels on a screen of `screenSize` pixels. A dp is taken as
    /// the screen's shorter side over the width of the screens the banner is made for, since
    /// the desktop has no density to ask.
    [[nodiscard]] static engine::Vector2 PixelSize(engine::Vector2 screenSize, bool tablet);

    [[nodiscard]] bool IsOpen() const;
    /// Puts the strip up, sized for a tablet or a phone.
    void Show(BannerPosition position, engine::Color background, bool tablet);
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Click();

    Parts parts_;
    BannerAds& owner_;
};

}  // namespace sdk
