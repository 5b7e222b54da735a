/*
 * Lays out the banner strip on an ad canvas and passes taps on it to the owning BannerAds. Build
 * makes the objects once and hands their pointers to the view; Show works out size, edge and
 * colour afresh from the current screen, then activates the object. That object's active flag is
 * the open state: IsOpen reads it, Hide clears it, and the click listener comes and goes with it.
 */
#include "sdk/mediation/BannerView.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/mediation/AdCanvas.h"
#include "sdk/mediation/MediationSdk.h"

namespace sdk {

namespace {

// Standard banner sizes in density-independent pixels, and the width of the screens they are
// made for, which gives the canvas units of one of them.
constexpr engine::Vector2 kPhoneBanner{320.0f, 50.0f};
constexpr engine::Vector2 kTabletBanner{728.0f, 90.0f};
constexpr float kPhoneWidth = 360.0f;
constexpr float kTabletWidth = 800.0f;
/// The house art's own width over its height.
constexpr float kArtAspect = 960.0f / 150.0f;

}  // namespace

BannerView& BannerView::Build(engine::Transform& parent, BannerAds& owner) {
    engine::Canvas& canvas = AddAdCanvas(parent, "BannerAd", MediationSdk::kBannerSortingOrder);
    Parts parts;
    parts.safeArea = &AddAdElement(canvas.GetTransform(), "SafeArea", AdPlace::Fill());
    parts.background = &AddAdPicture(parts.safeArea->GetTransform(), kBannerName, {}, "ui/ads/banner_back.png");
    parts.strip = parts.background->GetComponent<engine::RectTransform>();
    parts.button = &parts.background->GetObject().AddComponent<engine::Button>();
    engine::Image& art = AddAdPicture(parts.strip->GetTransform(), "Art", {}, "ui/ads/banner.png");
    art.SetRaycastTarget(false);
    parts.art = art.GetComponent<engine::RectTransform>();
    return canvas.GetObject().AddComponent<BannerView>(parts, owner);
}

engine::Vector2 BannerView::PixelSize(engine::Vector2 screenSize, bool tablet) {
    // The shorter side gives the same size in portrait and landscape. A 1080 by 1920 phone has
    // 1080 / 360 = 3 pixels per dp, so its strip is 960 by 150.
    const float pixelsPerDp = std::min(screenSize.x, screenSize.y) / (tablet ? kTabletWidth : kPhoneWidth);
    return (tablet ? kTabletBanner : kPhoneBanner) * std::max(pixelsPerDp, 0.0f);
}

bool BannerView::IsOpen() const { return GetObject().ActiveSelf(); }

void BannerView::Show(BannerPosition position, engine::Color background, bool tablet) {
    FitToSafeArea(*parts_.safeArea);
    const engine::Screen& screen = engine::GetScreen();
    const engine::Vector2 screenSize{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    // PixelSize answers in screen pixels but the layout is in canvas units. A screen of zero width
    // would divide by zero, so it takes 1 instead.
    const float unitsPerPixel = screenSize.x > 0.0f ? GetComponent<engine::Canvas>()->CanvasRect().width / screenSize.x : 1.0f;
    const engine::Vector2 size = PixelSize(screenSize, tablet) * unitsPerPixel;
    // One point serves as both anchor and pivot, so with a zero offset the strip lies flush with
    // the top (y = 1) or bottom (y = 0) of the safe area.
    const engine::Vector2 edge{0.5f, position == BannerPosition::TopCenter ? 1.0f : 0.0f};
    parts_.strip->SetAnchors(edge, edge);
    parts_.strip->SetPivot(edge);
    parts_.strip->SetAnchoredPosition({});
    parts_.strip->SetSizeDelta(size);
    // The art keeps its 6.4 shape: at 320 by 50 it fills the strip, at 728 by 90 it is 576 wide
    // and the background shows on both sides.
    parts_.art->SetSizeDelta({std::min(size.x, size.y * kArtAspect), size.y});
    parts_.background->SetColor(background);
    GetObject().SetActive(true);
}

void BannerView::Hide() { GetObject().SetActive(false); }

void BannerView::OnEnable() { parts_.button->OnClick().AddListener<&BannerView::Click>(this); }

void BannerView::OnDisable() { parts_.button->OnClick().RemoveListener<&BannerView::Click>(this); }

void BannerView::Click() { owner_.ViewClicked(); }

}  // namespace sdk
