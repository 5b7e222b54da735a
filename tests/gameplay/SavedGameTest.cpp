/*
 * Leaves a game and boots it again, then checks that the same game comes back, or a playable one
 * when the record cannot be used as it stands. Records get into the store through the game's own
 * saves, on going to the background, on quitting or during play, or as JSON text that a test
 * writes directly. Booting then restores from the store. Tests compare a condensed view of the
 * live game with the record, read either through the game's store or from its file on disk.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "gameplay/Deadline.h"
#include "gameplay/GameData.h"
#include "tests/common/LogCapture.h"
#include "tests/gameplay/InGameFixture.h"

using orchard::FruitKind;
using orchard::GameData;
using orchard::ObjectPoolKind;

namespace {

/// The warnings of saving and restoring: the ad manager's notes on declining an interstitial on
/// the return from the background are not theirs.
std::vector<std::string> SaveWarnings(const orchard::testing::LogCapture& log) {
    std::vector<std::string> warnings = log.Warnings();
    std::erase_if(warnings, [](const std::string& line) { return line.starts_with("[ShowInterstitial]"); });
    return warnings;
}

/// What a player sees of a game: the box, the held and next fruit, the score and the flag.
struct GameView {
    std::vector<orchard::FruitSaveData> box;
    // -1 means that no fruit is held, which keeps an empty hand distinct from kind 0.
    int held = -1;
    int next = -1;
    int score = 0;
    bool lastChanceUsed = false;

    // Compares member by member, and the box as an ordered list, so the fruits must also come back
    // in the same order.
    friend bool operator==(const GameView&, const GameView&) = default;
};

// GoogleTest prints values through this operator, so a failed comparison shows both games as JSON.
std::ostream& operator<<(std::ostream& out, const GameView& view) {
    GameData data;
    data.Fruits = view.box;
    data.CurrentFruit = view.held;
    data.NextFruit = view.next;
    data.Score = view.score;
    data.IsLastChanceUsed = view.lastChanceUsed;
    return out << orchard::ToJson(data);
}

/// A turn as the saved game states it, from 0 up to 360 degrees.
float Turn(float degrees) {
    // std::fmod keeps the sign of its first argument: -90 stays -90 here and becomes 270 below,
    // while 725 becomes 5.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Counts how often the event it is attached to fires.
struct LoadedListener {
    int heard = 0;
    void Hear() { ++heard; }
};

class SavedGame : public orchard::testing::InGameFixture {
protected:
    [[nodiscard]] GameView View() const {
        GameView view;
        for (const orchard::Fruit* fruit : BoxFruits()) {
            const engine::Vector3 position = fruit->GetTransform().LocalPosition();
            const engine::Vector3 rotation = fruit->GetTransform().LocalEulerAngles();
            // Turns are wrapped so that the same orientation compares equal whether the engine
            // reports it as -90 or as 270 degrees.
            view.box.push_back({static_cast<int>(fruit->Kind()), position.x, position.y, position.z, Turn(rotation.x), Turn(rotation.y), Turn(rotation.z)});
        }
        view.held = Game().CurrentFruit() ? static_cast<int>(Game().CurrentFruit()->Kind()) : -1;
        view.next = static_cast<int>(Game().NextFruitKind());
        view.score = Game().Score().Value();
        view.lastChanceUsed = Game().IsLastChanceUsed();
        return view;
    }

    // Writes under the game's own key without going through its saving, so a test can plant text
    // that the game would not produce.
    static void Store(const std::string& text) { engine::GetStore().SetString(orchard::GameManager::kGameDataKey, text); }

    [[nodiscard]] static GameData Stored() {
        const orchard::ParsedGameData parsed = orchard::ParseGameData(engine::GetStore().GetString(orchard::GameManager::kGameDataKey));
        // A record that does not parse fails the test here but does not stop it, and the caller
        // still receives the parsed data.
        EXPECT_EQ(parsed.outcome, orchard::ParsedGameData::Outcome::Record);
        return parsed.data;
    }

    /// A few fruits dropped by the player where they fall, with the next one held.
    void PlayALittle() {
        for (const float x : {-2.0f, -1.6f, 1.5f, 1.9f}) {
            // The wait comes before each tap, to give the next fruit time to reach the hand.
            harness.StepSeconds(1.0);
            TapAt(x);
        }
        harness.StepSeconds(2.0);
        ASSERT_NE(Game().CurrentFruit(), nullptr);
        // Set after the drops, so that no merge on the way changes the score. Neither 37 nor true
        // is the value of a fresh game, so a restore that skipped them would show.
        Game().Score().SetValue(37);
        Game().SetIsLastChanceUsed(true);
    }
};

TEST_F(SavedGame, LeavingMidGameRestoresTheSameGameOnTheNextStart) {
    struct Case {
        const char* name;
        std::function<void(engine::Engine&)> leave;
    };
    const Case cases[] = {{"background", [](engine::Engine& engine) { engine.SetInBackground(true); }},
                          {"quit", [](engine::Engine& engine) { engine.NotifyQuit(); }}};
    for (const Case& leaving : cases) {
        SCOPED_TRACE(leaving.name);
        // The second round plays on in the game that the first round restored.
        PlayALittle();
        const GameView before = View();
        // Makes sure the comparison below is not one between two nearly empty boxes.
        ASSERT_GE(before.box.size(), 3u);

        leaving.leave(harness.Engine());
        harness.Engine().SetInBackground(false);
        Boot();

        EXPECT_EQ(View(), before);
        EXPECT_EQ(static_cast<int>(Game().CurrentFruitKind()), before.held);
    }
}

TEST_F(SavedGame, RecordWithAFruitOverTheDeadlineStartsAnEmptyGame) {
    const float deadline = Game().GetDeadline().DeadlineY();
    // The centre height at which a Three counts as lying on the line. The third case shows that
    // this height is already enough to discard the game.
    const float onTheLine = deadline + orchard::Fruit::ComputeScale(FruitKind::Three);
    struct Case {
        const char* name;
        std::vector<orchard::FruitSaveData> fruits;
    };
    // The fruit that is too high comes first in one record and second in another, so a check of a
    // single entry would not pass.
    const Case cases[] = {
        {"first over", {{2, 0.0f, onTheLine + 1.0f, 0.1f, 0, 0, 0}, {1, 1.0f, -5.0f, 0.2f, 0, 0, 0}}},
        {"second over", {{1, 1.0f, -5.0f, 0.1f, 0, 0, 0}, {2, 0.0f, onTheLine + 1.0f, 0.2f, 0, 0, 0}}},
        {"first exactly on the line", {{2, 0.0f, onTheLine, 0.1f, 0, 0, 0}}},
    };
    for (const Case& record : cases) {
        SCOPED_TRACE(record.name);
        GameData saved;
        saved.CurrentFruit = 1;
        saved.NextFruit = 3;
        saved.Fruits = record.fruits;
        saved.Score = 90;
        saved.IsLastChanceUsed = true;
        Store(orchard::ToJson(saved));
        Boot();

        EXPECT_TRUE(BoxFruits().empty());
        EXPECT_EQ(Game().Score().Value(), 0);
        EXPECT_FALSE(Game().IsLastChanceUsed());
        // The record in the store has to be emptied as well as the live game, or the next start
        // would read the old fruits again.
        const GameData stored = Stored();
        EXPECT_EQ(stored.Fruits, std::vector<orchard::FruitSaveData>{});
        EXPECT_EQ(stored.Score, 0);
        EXPECT_FALSE(stored.IsLastChanceUsed);
        // The next frame brings a held fruit of the restored next kind.
        harness.StepFrames(1);
        ASSERT_NE(Game().CurrentFruit(), nullptr);
        // Of the two saved kinds only the next one survives: the value 3 is Four, whereas the
        // saved held kind, 1, does not come to the hand.
        EXPECT_EQ(Game().CurrentFruit()->Kind(), FruitKind::Four);
    }
}

TEST_F(SavedGame, RecordWithoutFruitsRestoresTheRestAndAnnouncesItUnlessFruitsIsNull) {
    struct Case {
        const char* text;
        int announcements;
    };
    // An absent list and a null one both restore the held and next fruit, the score and the flag.
    // They differ in the announcement, which is made for the absent list and not for the null one.
    const Case cases[] = {{R"({"CurrentFruit":3,"NextFruit":1,"IsLastChanceUsed":true,"Score":40})", 1},
                          {R"({"CurrentFruit":3,"NextFruit":1,"Fruits":null,"IsLastChanceUsed":true,"Score":40})", 0}};
    for (const Case& record : cases) {
        SCOPED_TRACE(record.text);
        Store(record.text);
        // The scene is built without running a frame, so the listener can be attached before the
        // first frame, in which the loading is announced.
        BuildScene();
        LoadedListener listener;
        Game().OnGameDataLoaded().AddListener<&LoadedListener::Hear>(&listener);
        harness.StepFrames(1);

        EXPECT_EQ(listener.heard, record.announcements);
        EXPECT_EQ(View(), (GameView{{}, 3, 1, 40, true}));
        // The event was given the address of a local object, so it must be detached before the
        // loop body ends.
        Game().OnGameDataLoaded().RemoveListener<&LoadedListener::Hear>(&listener);
    }
}

TEST_F(SavedGame, UnusableRecordRestoresNothing) {
    // In turn: text that is cut off, a number given as a string, and kinds above or below the
    // valid range. Each carries a score of 55, so a restore that stopped halfway would leave a
    // score other than 0.
    const char* texts[] = {
        R"({"Score":55,"CurrentFruit":2)",
        R"({"Score":55,"CurrentFruit":"2"})",
        R"({"Score":55,"CurrentFruit":11})",
        R"({"Score":55,"NextFruit":-1})",
        R"({"Score":55,"Fruits":[{"Kind":12,"PositionY":-5.0}]})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Store(text);
        orchard::testing::LogCapture log;
        Boot();

        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(BoxFruits().empty());
        EXPECT_EQ(Game().Score().Value(), 0);
        EXPECT_EQ(Game().CurrentFruitKind(), ObjectPoolKind::Fruit1);
    }
}

TEST_F(SavedGame, FruitJustDroppedOverTheDeadlineComesBackToTheHand) {
    // A fruit low in the box gives the saved record something to keep besides the one being
    // dropped.
    Game().CreateFruit(ObjectPoolKind::Fruit1, {-2.0f, Game().BottomY() + 1.0f, 0.0f}, {});
    Game().Score().SetValue(25);
    harness.StepSeconds(1.0);
    orchard::Fruit* dropped = Game().CurrentFruit();
    ASSERT_NE(dropped, nullptr);
    TapAt(1.5f);
    // The state under test: the fruit has left the hand but is still above the line, where a saved
    // box fruit would cost the player the game on restoring.
    ASSERT_EQ(Game().FallingFruit(), dropped);
    ASSERT_TRUE(Game().GetDeadline().IsAbove(*dropped));

    harness.Engine().SetInBackground(true);
    harness.Engine().SetInBackground(false);
    // The falling fruit is written as the held one, and not as part of the box.
    EXPECT_EQ(Stored().CurrentFruit, static_cast<int>(dropped->Kind()));
    // Copied before booting, because the pointer belongs to the scene that Boot replaces.
    const FruitKind droppedKind = dropped->Kind();
    Boot();

    ASSERT_NE(Game().CurrentFruit(), nullptr);
    EXPECT_EQ(Game().CurrentFruit()->Kind(), droppedKind);
    // The low One is alone in the box, so the dropped fruit was not restored twice.
    ASSERT_EQ(BoxFruits().size(), 1u);
    EXPECT_EQ(BoxFruits().front()->Kind(), FruitKind::One);
    EXPECT_EQ(Game().Score().Value(), 25);
}

}  // namespace

namespace {

/// What the store file holds right now, as a kill would leave it: read through a connection of
/// its own, not from the game's memory.
GameData OnDisk() {
    const engine::KeyValueStore disk(engine::GetStore().File());
    const orchard::ParsedGameData parsed = orchard::ParseGameData(disk.GetString(orchard::GameManager::kGameDataKey));
    EXPECT_EQ(parsed.outcome, orchard::ParsedGameData::Outcome::Record);
    return parsed.data;
}

/// A game in progress: a fruit of a kind that nothing dealt merges with low in the box, One held.
GameData GameUnderway(float lowY) {
    GameData data;
    data.CurrentFruit = static_cast<int>(FruitKind::One);
    data.NextFruit = static_cast<int>(FruitKind::Two);
    // Appending through the arrow relies on a default GameData already having a list of fruits.
    data.Fruits->push_back({static_cast<int>(FruitKind::Seven), -1.5f, lowY, 0.001f, 0.0f, 0.0f, 0.0f});
    // A merge would add to this score, so finding 25 again later also shows that nothing merged.
    data.Score = 25;
    return data;
}

TEST_F(SavedGame, LeavingAtAnyFrameAfterADropKeepsTheGameAndTheDrop) {
    // One radius above the floor puts the Seven at rest on it, so it does not fall during the
    // test.
    const GameData underway = GameUnderway(Game().BottomY() + RadiusOf(FruitKind::Seven));
    // Sixty-one moments are tried, from right after the tap to 60 frames later, so that the fall
    // is interrupted at many different heights.
    for (int frames = 0; frames <= 60; ++frames) {
        SCOPED_TRACE(frames);
        // Every round starts from the same record, so nothing carries over from the round before.
        Store(orchard::ToJson(underway));
        Boot();
        harness.StepSeconds(0.5);
        ASSERT_NE(Game().CurrentFruit(), nullptr);
        TapAt(1.5f);
        harness.StepFrames(frames);
        // Opened before leaving, so that it catches warnings from the save as well as from the
        // restore.
        orchard::testing::LogCapture log;
        harness.Engine().SetInBackground(true);
        harness.Engine().SetInBackground(false);
        Boot();

        EXPECT_EQ(SaveWarnings(log), std::vector<std::string>{});
        EXPECT_EQ(Game().Score().Value(), 25);
        EXPECT_EQ(CountInBox(FruitKind::Seven), 1);
        ASSERT_NE(Game().CurrentFruit(), nullptr);
        // The dropped One is in the box, or back in the hand while the next one had not come yet.
        const bool inTheBox = CountInBox(FruitKind::One) == 1;
        // The fruit due after the dropped One is a Two, so a One in the hand can only be the
        // dropped one come back.
        const bool inTheHand = CountInBox(FruitKind::One) == 0 && Game().CurrentFruit()->Kind() == FruitKind::One;
        EXPECT_TRUE(inTheBox || inTheHand);
        if (inTheBox) {
            // Two more seconds show that the restored fruit stays in the box as a single One
            // beside the Seven.
            harness.StepSeconds(2.0);
            ASSERT_EQ(CountInBox(FruitKind::One), 1);
            EXPECT_EQ(BoxFruits().size(), 2u);
        }
    }
}

TEST_F(SavedGame, PlayIsSavedOnceADropHasLandedAndOnceMergesSettleWithoutLeaving) {
    harness.StepSeconds(0.5);
    ASSERT_NE(Game().CurrentFruit(), nullptr);
    TapAt(0.0f);
    // The game is never sent to the background in this test, so what is on disk afterwards can
    // only come from saving during play.
    harness.StepSeconds(3.0);
    const GameData afterDrop = OnDisk();
    ASSERT_TRUE(afterDrop.Fruits);
    EXPECT_EQ(afterDrop.Fruits->size(), 1u);

    const float radius = RadiusOf(FruitKind::Three);
    const float y = Game().BottomY() + radius;
    Game().CreateFruit(ObjectPoolKind::Fruit3, {2.0f - radius, y, 0.0f}, {});
    // The centres are 0.004 less than two radii apart, so the two Threes overlap slightly from the
    // start and merge without having to roll together.
    Game().CreateFruit(ObjectPoolKind::Fruit3, {2.0f + radius - 0.004f, y, 0.0f}, {});
    harness.StepSeconds(2.0);
    const GameData afterMerge = OnDisk();
    EXPECT_EQ(afterMerge.Score, Game().Score().Value());
    EXPECT_GT(afterMerge.Score, 0);
    EXPECT_EQ(afterMerge.Fruits->size(), BoxFruits().size());
    // Nothing is left waiting to be written once the merge has settled.
    EXPECT_FALSE(Game().IsAutosavePending());
}

TEST_F(SavedGame, AbsurdRecordsRestoreAPlayableBox) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> spoil;
        std::size_t fruitsKept;
    };
    // The cases capture this by reference, so it has to outlive them.
    const float floor = Game().BottomY();
    const Case cases[] = {
        {"a turn of 1.1e38 degrees", [&](GameData& data) { (*data.Fruits)[0].RotationZ = 1.1e38f; }, 1},
        {"fruits outside the walls and under the floor",
         [&](GameData& data) {
             // Far to the right of the walls; the next one lies 3 units under the floor. Both must
             // go, leaving just the Seven.
             data.Fruits->push_back({0, 40.0f, 0.0f, 0.0f, 0, 0, 0});
             data.Fruits->push_back({0, 0.0f, floor - 3.0f, 0.0f, 0, 0, 0});
         },
         1},
        {"ten thousand fruits",
         [&](GameData& data) { data.Fruits->assign(10000, {0, 0.0f, floor + 1.0f, 0.0f, 0, 0, 0}); },
         static_cast<std::size_t>(-1)},
    };
    for (const Case& record : cases) {
        SCOPED_TRACE(record.name);
        GameData data = GameUnderway(floor + RadiusOf(FruitKind::Seven));
        record.spoil(data);
        Store(orchard::ToJson(data));
        orchard::testing::LogCapture log;
        Boot();
        harness.StepSeconds(2.0);

        // The largest size_t marks a case without an exact count. The ten thousand fruits share
        // one spot and may merge, so only the upper bound below applies to them.
        if (record.fruitsKept != static_cast<std::size_t>(-1)) {
            EXPECT_EQ(BoxFruits().size(), record.fruitsKept);
        }
        // The same number as BoxCapacity gives for a box of 6.6 by 11.2 and a smallest radius of
        // 0.3.
        EXPECT_LE(BoxFruits().size(), 261u);
        for (const orchard::Fruit* fruit : BoxFruits()) {
            const engine::Vector3 position = fruit->GetTransform().Position();
            // Checked after two seconds of physics, where an absurd turn could have spread into
            // the positions as infinity or NaN.
            ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y));
            EXPECT_GE(position.x, Game().DropLeftX());
            EXPECT_LE(position.x, Game().DropRightX());
        }
    }
}

}  // namespace

namespace {

TEST_F(SavedGame, AFruitWithoutAFinitePositionIsLeftOutOfTheSaveWithAWarning) {
    orchard::Fruit& lost = FloatFruit(FruitKind::Two, {0.0f, 0.0f});
    FloatFruit(FruitKind::Four, {1.0f, -4.0f});
    // One coordinate that is not a number is enough to leave the fruit out.
    lost.GetTransform().SetLocalPosition({std::nanf(""), 0.0f, 0.0f});
    orchard::testing::LogCapture log;
    harness.Engine().SetInBackground(true);
    harness.Engine().SetInBackground(false);
    // Put back before the physics could see it.
    lost.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});

    // The healthy Four must still be saved, so one bad fruit does not cost the whole record.
    ASSERT_EQ(Stored().Fruits->size(), 1u);
    EXPECT_EQ(Stored().Fruits->front().Kind, static_cast<int>(FruitKind::Four));
    EXPECT_EQ(SaveWarnings(log).size(), 1u);
}

}  // namespace

namespace {

TEST_F(SavedGame, WhileAFruitLiesOverTheDeadlineTheLastSaveARestoreTakesIsKept) {
    PlayALittle();
    harness.Engine().SetInBackground(true);
    harness.Engine().SetInBackground(false);
    const GameView saved = View();
    // The reference for the checks below: the file as it stood after the last save made without a
    // fruit over the line.
    const GameData onDisk = OnDisk();

    // One radius above the line would put the lower edge on it, and the extra 0.5 lifts the whole
    // fruit clear.
    const float over = Game().GetDeadline().DeadlineY() + RadiusOf(FruitKind::Three) + 0.5f;
    orchard::Fruit& above = FloatFruit(FruitKind::Three, {0.0f, over});
    // Asks for an autosave, so the unchanged file below means that the save was held back and not
    // that none was due.
    Game().MarkBoxChanged();
    harness.StepSeconds(1.0);
    EXPECT_EQ(OnDisk(), onDisk) << "the autosave waits while the fruit is over the line";
    // The request is put off and not dropped, so it can still be carried out when the box allows
    // it.
    EXPECT_TRUE(Game().IsAutosavePending());
    harness.Engine().SetInBackground(true);
    harness.Engine().SetInBackground(false);
    EXPECT_EQ(OnDisk(), onDisk) << "so does the save on going to the background";

    Pool().Free(above.GetObject());
    // With the fruit gone, a single frame is enough for the waiting autosave to run.
    harness.StepFrames(1);
    EXPECT_FALSE(Game().IsAutosavePending());
    orchard::testing::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Warnings().empty());
    // Only the number of fruits is compared, as the others may have moved a little during the
    // second that was played.
    EXPECT_EQ(View().box.size(), saved.box.size());
    EXPECT_EQ(Game().Score().Value(), saved.score);
}

}  // namespace
