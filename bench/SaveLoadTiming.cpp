/*
 * Brings the box to rest, times a series of saves, then times as many restores against the text of
 * the last save. The resting comes first because fruits still moving would change the text between
 * saves.
 */
#include "bench/SaveLoadTiming.h"

#include <string>
#include <vector>

#include "bench/Failure.h"
#include "bench/FullGameBox.h"
#include "bench/Median.h"
#include "bench/Stopwatch.h"
#include "engine/store/KeyValueStore.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"

namespace orchard::bench {

namespace {

// An odd count makes the median a time that was really measured: the eighth of 15 in order.
constexpr int kRepeats = 15;
// Long enough for the last dropped fruit to land and the box to come to rest.
constexpr int kRestFrames = 180;

std::string SavedText(engine::Engine& engine) { return engine.GetStore().GetString(GameManager::kGameDataKey); }

}  // namespace

SaveLoadTimes TimeSaveAndLoad(FullGameBox& box) {
    box.SetPlaying(false);
    for (int i = 0; i < kRestFrames; ++i) box.Engine().Frame();
    GameManager& game = box.Game();

    std::vector<double> saves;
    for (int i = 0; i < kRepeats; ++i) {
        const Stopwatch stopwatch;
        game.Save();
        saves.push_back(stopwatch.Microseconds());
    }
    const std::string saved = SavedText(box.Engine());
    const int fruits = game.FruitsInBox();

    std::vector<double> loads;
    for (int i = 0; i < kRepeats; ++i) {
        // Emptying the box stays outside the timed span, so the figure holds the restore alone.
        Fruit::Clear();
        game.SetCurrentFruit(nullptr);
        const Stopwatch stopwatch;
        game.Load();
        loads.push_back(stopwatch.Microseconds());
        // Saved again after the time is taken: the check needs fresh text in the store, but must
        // not count as loading.
        game.Save();
        if (SavedText(box.Engine()) != saved || game.FruitsInBox() != fruits) {
            throw Failure("restoring a saved box of " + std::to_string(fruits) + " fruits gave another box of " +
                          std::to_string(game.FruitsInBox()) + "; load_us would time something else than a restore");
        }
    }
    return {.save = Median(saves), .load = Median(loads)};
}

}  // namespace orchard::bench
