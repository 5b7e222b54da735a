#include "ads/AdManager.h"

#include "engine/log/Log.h"

namespace orchard {

void AdManager::ShowInterstitial() { engine::Log::DevInfo("Interstitial declined: none loaded"); }

void AdManager::HideBanner() {}

}  // namespace orchard
