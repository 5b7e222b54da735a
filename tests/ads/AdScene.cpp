/*
 * Builds the game scene for the ad tests and drives it by stepping frames and tapping. Ads are
 * found by object name in the running scenes, so waiting and closing follow what is on the screen,
 * not the ad manager's own state.
 */
#include "tests/ads/AdScene.h"

#include <fstream>

#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/scene/InGameScene.h"
#include "sdk/mediation/FullScreenAdView.h"
#include "ui/scene/TitleScene.h"

namespace orchard::testing {

AdScene::AdScene(engine::EngineOptions options) : harness(options) {
    // The data is loaded before the scenes that take it are registered, and loading by name comes
    // last because it needs that registration.
    data.Load();
    RegisterInGameScene(harness.Scenes(), data);
    RegisterTitleScene(harness.Scenes(), data);
    harness.Scenes().LoadScene(kInGameSceneName);
}

// Runs before the members go; `data`, declared last, would otherwise be destroyed while the scenes
// built with it still exist.
AdScene::~AdScene() { harness.Scenes().DestroyAll(); }

void AdScene::PassStartCooldown() {
    while (harness.Time().RealtimeSinceStartup() <= AdManager::kInterCooldown + 0.1) harness.StepFrames(1);
}

bool AdScene::IsAdOnScreen() const {
    const engine::Object* ad = engine::GetScenes().Find("FullScreenAd");
    return ad != nullptr && ad->ActiveInHierarchy();
}

bool AdScene::WaitForAd() {
    // At most 120 frames, and none when an ad is already up.
    for (int frame = 0; frame < 2 * 60 && !IsAdOnScreen(); ++frame) harness.StepFrames(1);
    return IsAdOnScreen();
}

bool AdScene::TapClose() {
    const engine::Object* close = engine::GetScenes().Find(sdk::FullScreenAdView::kCloseButtonName);
    if (close == nullptr || !close->ActiveInHierarchy()) return false;
    harness.Tap(close->GetComponent<engine::RectTransform>()->ScreenCentre());
    harness.StepFrames(2);
    return true;
}

std::vector<nlohmann::ordered_json> AdScene::Records(const char* outbox) const {
    std::vector<nlohmann::ordered_json> records;
    std::ifstream file(engine::GetApplication().DataFolder() / outbox);
    // A file that cannot be opened gives no records; a line that is not valid JSON throws and
    // fails the test.
    for (std::string line; std::getline(file, line);) records.push_back(nlohmann::ordered_json::parse(line));
    return records;
}

}  // namespace orchard::testing
