#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/events/Event.h"
#include "sdk/mediation/AdInfo.h"
#include "sdk/mediation/LocalExtraParameters.h"

namespace sdk {

class MediationSdk;

enum class BannerPosition { TopCenter, BottomCenter };

/// The banner units of the mediation SDK, by unit id: a created banner loads by itself and
/// shows in a strip at the edge of the safe area while shown. Each load that reaches the
/// screen is one paid impression.
class BannerAds {
public:
    explicit BannerAds(MediationSdk& sdk) : sdk_(sdk) {}
    BannerAds(const BannerAds&) = delete;
    BannerAds& operator=(const BannerAds&) = delete;

    /// Makes the unit's banner (replacing one it had, keeping the unit's colour and extra
    /// parameters) and loads it; OnAdLoaded or OnAdLoadFailed follows. It stays hidden until shown.
    void Create(const std::string& unitId, BannerPosition position);
    /// What the strip shows around the banner's art.
    void SetBackgroundColor(const std::string& unitId, engine::Color color);
    /// Shows the banner as soon as it has loaded; a banner that was never created shows nothing.
    void Show(const std::string& unitId);
    void Hide(const std::string& unitId);
    /// Takes the banner away; it needs a new Create to come back.
    void Destroy(const std::string& unitId);
    void SetLocalExtraParameter(const std::string& unitId, const std::string& key, std::any value);
    /// Whether the unit's banner is on the screen now.
    [[nodiscard]] bool IsOnScreen(const std::string& unitId) const;

    [[nodiscard]] engine::Event<const std::string&, const AdInfo&>& OnAdLoaded() { return onLoaded_; }
    [[nodiscard]] engine::Event<const std::string&, const ErrorInfo&>& OnAdLoadFailed() { return onLoadFailed_; }
    [[nodiscard]] engine::Event<const std::string&, const AdInfo&>& OnAdClicked() { return onClicked_; }
    [[nodiscard]] engine::Event<const std::string&, const AdInfo&>& OnAdRevenuePaid() { return onRevenuePaid_; }
    [[nodiscard]] engine::Event<const std::string&, const AdInfo&>& OnAdExpanded() { return onExpanded_; }
    [[nodiscard]] engine::Event<const std::string&, const AdInfo&>& OnAdCollapsed() { return onCollapsed_; }

    /// What the strip on the screen reports: a tap, which expands the banner and collapses it again.
    void ViewClicked();

private:
    struct Unit {
        BannerPosition position = BannerPosition::BottomCenter;
        engine::Color background = engine::Color::White();
        /// Which Create this is, so a load of a replaced banner lands nowhere.
        int creation = 0;
        bool loaded = false;
        bool shown = false;
        bool impressionPaid = false;
        AdInfo ad;
        LocalExtraParameters extras;
    };

    void FinishLoad(const std::string& unitId, int creation);
    void SetShown(const std::string& unitId, bool shown);
    /// Puts the strip up for the unit shown and loaded, or takes it down.
    void Refresh(const std::string& unitId);

    MediationSdk& sdk_;
    std::map<std::string, Unit> units_;
    std::string onScreen_;
    int creations_ = 0;
    engine::Event<const std::string&, const AdInfo&> onLoaded_;
    engine::Event<const std::string&, const ErrorInfo&> onLoadFailed_;
    engine::Event<const std::string&, const AdInfo&> onClicked_;
    engine::Event<const std::string&, const AdInfo&> onRevenuePaid_;
    engine::Event<const std::string&, const AdInfo&> onExpanded_;
    engine::Event<const std::string&, const AdInfo&> onCollapsed_;
};

}  // namespace sdk
