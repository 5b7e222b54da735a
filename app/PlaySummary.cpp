/*
 * Copies the current figures of the game and ad managers into the run's summary, changing neither
 * manager. Without a game manager it adds nothing, not even the ad counts; without an ad manager
 * those counts are 0.
 */
#include "app/PlaySummary.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "app/RunSummary.h"
#include "framework/Variables.h"
#include "gameplay/Fruit.h"
#include "gameplay/FruitSettings.h"
#include "gameplay/GameManager.h"

namespace orchard {

void AddPlayFigures(RunSummary& summary) {
    const GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    int largest = game->Stats().largestKind;
    // Takes the higher of the recorded kind and those of the active fruits: a record of 4 with a
    // fruit of kind 6 active gives 6.
    for (const Fruit* fruit : Fruit::ActivatedFruits()) largest = std::max(largest, static_cast<int>(fruit->Kind()));
    summary.Set("score", game->Score().Value());
    summary.Set("drops", game->Stats().drops);
    summary.Set("merges", game->Stats().merges);
    summary.Set("fruits", game->FruitsInBox());
    summary.Set("largest_kind", largest);
    summary.Set("losses", game->Stats().losses);
    summary.Set("games", game->Stats().games);
    summary.Set("last_chances", game->Stats().lastChances);
    summary.Set("coins", game->Coin().Value());
    const VariableInt* skin = game->GetFruitSettings().CurrentSkin();
    summary.Set("skin", skin ? skin->Value() : 0);
    const AdManager* ads = AdManager::Instance();
    summary.Set("interstitials", ads ? ads->InterstitialsShown() : 0);
    summary.Set("rewarded", ads ? ads->RewardedShown() : 0);
}

}  // namespace orchard
