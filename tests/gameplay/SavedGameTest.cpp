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

/// What a player sees of a game: the box, the held and next fruit, the score and the flag.
struct GameView {
    std::vector<orchard::FruitSaveData> box;
    int held = -1;
    int next = -1;
    int score = 0;
    bool lastChanceUsed = false;

    friend bool operator==(const GameView&, const GameView&) = default;
};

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
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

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
            view.box.push_back({static_cast<int>(fruit->Kind()), position.x, position.y, position.z, Turn(rotation.x), Turn(rotation.y), Turn(rotation.z)});
        }
        view.held = Game().CurrentFruit() ? static_cast<int>(Game().CurrentFruit()->Kind()) : -1;
        view.next = static_cast<int>(Game().NextFruitKind());
        view.score = Game().Score().Value();
        view.lastChanceUsed = Game().IsLastChanceUsed();
        return view;
    }

    static void Store(const std::string& text) { engine::GetStore().SetString(orchard::GameManager::kGameDataKey, text); }

    [[nodiscard]] static GameData Stored() {
        const orchard::ParsedGameData parsed = orchard::ParseGameData(engine::GetStore().GetString(orchard::GameManager::kGameDataKey));
        EXPECT_EQ(parsed.outcome, orchard::ParsedGameData::Outcome::Record);
        return parsed.data;
    }

    /// A few fruits dropped by the player where they fall, with the next one held.
    void PlayALittle() {
        for (const float x : {-2.0f, -1.6f, 1.5f, 1.9f}) {
            harness.StepSeconds(1.0);
            TapAt(x);
        }
        harness.StepSeconds(2.0);
        ASSERT_NE(Game().CurrentFruit(), nullptr);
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
        PlayALittle();
        const GameView before = View();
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
    const float onTheLine = deadline + orchard::Fruit::ComputeScale(FruitKind::Three);
    struct Case {
        const char* name;
        std::vector<orchard::FruitSaveData> fruits;
    };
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
        const GameData stored = Stored();
        EXPECT_EQ(stored.Fruits, std::vector<orchard::FruitSaveData>{});
        EXPECT_EQ(stored.Score, 0);
        EXPECT_FALSE(stored.IsLastChanceUsed);
        // The next frame brings a held fruit of the restored next kind.
        harness.StepFrames(1);
        ASSERT_NE(Game().CurrentFruit(), nullptr);
        EXPECT_EQ(Game().CurrentFruit()->Kind(), FruitKind::Four);
    }
}

TEST_F(SavedGame, RecordWithoutFruitsRestoresTheRestAndAnnouncesItUnlessFruitsIsNull) {
    struct Case {
        const char* text;
        int announcements;
    };
    const Case cases[] = {{R"({"CurrentFruit":3,"NextFruit":1,"IsLastChanceUsed":true,"Score":40})", 1},
                          {R"({"CurrentFruit":3,"NextFruit":1,"Fruits":null,"IsLastChanceUsed":true,"Score":40})", 0}};
    for (const Case& record : cases) {
        SCOPED_TRACE(record.text);
        Store(record.text);
        BuildScene();
        LoadedListener listener;
        Game().OnGameDataLoaded().AddListener<&LoadedListener::Hear>(&listener);
        harness.StepFrames(1);

        EXPECT_EQ(listener.heard, record.announcements);
        EXPECT_EQ(View(), (GameView{{}, 3, 1, 40, true}));
        Game().OnGameDataLoaded().RemoveListener<&LoadedListener::Hear>(&listener);
    }
}

TEST_F(SavedGame, UnusableRecordRestoresNothing) {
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
    Game().CreateFruit(ObjectPoolKind::Fruit1, {-2.0f, Game().BottomY() + 1.0f, 0.0f}, {});
    Game().Score().SetValue(25);
    harness.StepSeconds(1.0);
    orchard::Fruit* dropped = Game().CurrentFruit();
    ASSERT_NE(dropped, nullptr);
    TapAt(1.5f);
    ASSERT_EQ(Game().FallingFruit(), dropped);
    ASSERT_TRUE(Game().GetDeadline().IsAbove(*dropped));

    harness.Engine().SetInBackground(true);
    harness.Engine().SetInBackground(false);
    EXPECT_EQ(Stored().CurrentFruit, static_cast<int>(dropped->Kind()));
    const FruitKind droppedKind = dropped->Kind();
    Boot();

    ASSERT_NE(Game().CurrentFruit(), nullptr);
    EXPECT_EQ(Game().CurrentFruit()->Kind(), droppedKind);
    ASSERT_EQ(BoxFruits().size(), 1u);
    EXPECT_EQ(BoxFruits().front()->Kind(), FruitKind::One);
    EXPECT_EQ(Game().Score().Value(), 25);
}

}  // namespace
