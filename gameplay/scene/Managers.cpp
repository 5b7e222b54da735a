#include "gameplay/scene/Managers.h"

#include "ads/AdManager.h"
#include "ads/AnalyticsManager.h"
#include "engine/Services.h"
#include "engine/scene/SceneManager.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "online/CloudSaveClient.h"
#include "online/PingTester.h"
#include "online/Platform.h"
#include "online/ShareManager.h"
#include "settings/AudioManager.h"
#include "settings/FontManager.h"
#include "settings/Localization.h"
#include "settings/SettingManager.h"
#include "ui/CoinShopManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneController.h"
#if ORCHARD_DEVELOPMENT
#include "ui/debug/LogManager.h"
#endif

namespace orchard {

void AddManagers(DesignerData& data) {
    engine::Object& managers = engine::GetScenes().CreateObject("Managers");
#if ORCHARD_DEVELOPMENT
    // First of all, so the log panel holds what the others say as they start.
    managers.AddComponent<LogManager>();
#endif
    // The settings store comes before the other managers, so that it is awake when the platform
    // facade loads it as it wakes: the settings are in place before any frame, and the managers
    // hear or read them.
    managers.AddComponent<SettingManager>(data.settings);
    if (data.settings.language) managers.AddComponent<Localization>(*data.settings.language);
    managers.AddComponent<AudioManager>(data.audio);
    managers.AddComponent<FontManager>(data.fonts);
    managers.AddComponent<PopupManager>();
    managers.AddComponent<SceneController>();
    managers.AddComponent<AdManager>(AdManager::Setup{&data.adSetting, &data.cloudData, data.texts.Table("game"), data.adFillForRun});
    managers.AddComponent<AnalyticsManager>(data.adSetting);
    managers.AddComponent<CoinShopManager>(CoinShopManager::Setup{data.variables.Get<VariableInt>("Coin"), data.fruits.HasSkins(), &data.products});
    managers.AddComponent<Platform>(Platform::Setup{&data.cloudData, data.variables.Get<VariableString>("DailyRefreshTimeText"),
                                                    data.variables.Get<VariableString>("AllTimeRefreshTimeText"), &data.onlineSetting,
                                                    data.onlineForRun, data.texts.Table("game")});
    managers.AddComponent<ShareManager>();
    managers.AddComponent<PingTester>(PingTester::Setup{data.onlineSetting.ServiceHost(), data.onlineForRun.offline});
    managers.AddComponent<CloudSaveClient>(data.onlineForRun);
}

}  // namespace orchard
