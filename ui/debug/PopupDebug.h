#pragma once

#include <cstdint>

#include "ui/Popup.h"

namespace engine {
class Button;
class Dropdown;
}  // namespace engine

namespace orchard {

class CloudDataScrollView;
class LogScrollView;

/// The developers' tools over the game: put any fruit in the hand, lose the game, open the
/// leaderboards (the service's screens and the game's own ranking) and the ad mediation's
/// debugger, add coins, clear the saved settings, and read the run's log and the account record
/// on panels of their own. Development builds only; none of its buttons makes a sound.
class PopupDebug : public Popup {
public:
    static constexpr std::int32_t kCoinsPerPress = 10000;

    struct Setup {
        engine::Button* closeButton = nullptr;
        /// Option i is fruit kind i.
        engine::Dropdown* dropdown = nullptr;
        engine::Button* spawnFruitButton = nullptr;
        engine::Button* gameOverButton = nullptr;
        engine::Button* logButton = nullptr;
        LogScrollView* logScrollView = nullptr;
        engine::Button* logCloseButton = nullptr;
        engine::Button* showAllLeaderboardUIButton = nullptr;
        engine::Button* dailyLeaderboardButton = nullptr;
        engine::Button* allTimeLeaderboardButton = nullptr;
        engine::Button* rankingButton = nullptr;
        engine::Button* showMediationDebuggerButton = nullptr;
        engine::Button* cloudDataButton = nullptr;
        CloudDataScrollView* cloudDataScrollView = nullptr;
        engine::Button* cloudDataCloseButton = nullptr;
        engine::Button* storageDataClearButton = nullptr;
        engine::Button* coinButton = nullptr;
    };

    explicit PopupDebug(Setup setup) : setup_(setup) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Adds the buttons' handlers, or removes the same ones.
    void Listen(bool on);
    /// The drop-down's options: every kind that occurs in play, in the equipped skin.
    void ShowFruitKinds();
    void SpawnFruit();
    void LoseGame();
    void ShowLog();
    void HideLog();
    void ShowAllLeaderboards();
    void ShowDailyLeaderboard();
    void ShowAllTimeLeaderboard();
    void OpenRanking();
    void ShowMediationDebugger();
    void ShowCloudData();
    void HideCloudData();
    void ClearStorageData();
    void AddCoins();

    Setup setup_;
};

}  // namespace orchard
