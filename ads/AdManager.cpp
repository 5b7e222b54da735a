#include "ads/AdManager.h"

#include "engine/log/Log.h"

namespace orchard {

void AdManager::ShowInterstitial() { engine::Log::DevInfo("Interstitial declined: none loaded"); }

int AdManager::ShowRewardedAd(std::function<void()>) {
    const int id = uniqueRewardId_++;
    engine::Log::Warning("Reward Failed: IsRewardedAdReady False");
    onRewardedFailed_.Invoke(id);
    return id;
}

void AdManager::ShowBannerAd() {}

void AdManager::HideBannerAd() {}

void AdManager::DestroyBannerAd() {}

void AdManager::RequestBanner() {}

}  // namespace orchard
