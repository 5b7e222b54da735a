#pragma once

#include <string>
#include <vector>

#include "ads/AdSetting.h"
#include "framework/GameEventRegistry.h"
#include "framework/VariableRegistry.h"
#include "gameplay/DesignerLists.h"
#include "gameplay/FruitSettings.h"
#include "gameplay/GameTuning.h"
#include "online/CloudData.h"
#include "online/OnlineOptions.h"
#include "online/OnlineSetting.h"
#include "online/StorePage.h"
#include "settings/AudioManager.h"
#include "settings/FontManager.h"
#include "settings/GoogleSheetCollection.h"
#include "settings/SettingManager.h"
#include "sdk/mediation/AdFill.h"
#include "ui/CoinProduct.h"

namespace orchard {

/// The shared data objects of a run, made from the files in the data folder once at start and
/// referred to by every scene that needs them: the variables, the game events, the fruit
/// catalogue, the skin shop's products, the tuning, the game-over sequence, the account record,
/// the store page and the text tables.
struct DesignerData {
    VariableRegistry variables;
    GameEventRegistry events;
    FruitSettings fruits;
    /// The skin shop's products by `CoinProductKind`, from `shop.json`.
    CoinProducts products;
    GameTuning tuning;
    std::vector<TimelineStepData> gameoverTimeline;
    /// The sounds and channels of the audio manager; its switches are filled from `variables`.
    AudioManager::Setup audio;
    /// The base font and the per-language fonts of the font manager.
    FontManager::Setup fonts;
    /// The variables the settings store keeps, the skins' ownership among them.
    SettingManager::Setup settings;
    CloudData cloudData;
    /// The game's page in the store, which the review popup opens.
    StorePage storePage;
    /// The accounts of the ad and analytics services, from `ads.json`.
    AdSetting adSetting;
    /// How the desktop's stand-in ad network answers this run (`--ads`); not designer data.
    sdk::AdFill adFillForRun = sdk::AdFill::Fill;
    /// The game service's leaderboard ids, default player name, answer time and host, from `online.json`.
    OnlineSetting onlineSetting;
    /// The platform, network and service folder of this run's online stand-ins; not designer data.
    OnlineOptions onlineForRun;
    /// The text tables: "game", from `localization/game.csv`.
    GoogleSheetCollection texts;

    /// Reads every data file through the application's asset folders; a missing or faulty file
    /// gives one error line and leaves its defaults. Then takes the account record's copy from
    /// the device's store. Needs the running engine (pictures load into its graphics).
    void Load();
};

}  // namespace orchard
