// The saved game as the store hands it back: any text. A text read as a record must write out
// as text that reads back as the same record, or a save and a restore would change the game; and
// what the restore keeps of it must lie inside the box, whatever the text held.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameData.h"
#include "gameplay/SavedGameLimits.h"

namespace {

void RequireRoundTrip(const orchard::GameData& record) {
    const std::string written = orchard::ToJson(record);
    const orchard::ParsedGameData reread = orchard::ParseGameData(written);
    orchard::testing::Require(reread.outcome == orchard::ParsedGameData::Outcome::Record && reread.data == record,
                              "ToJson of a record reads back as the same record: " + written);
}

/// The shipped box: between the walls, from the floor to the drop line.
const orchard::BoxLimits kBox{-3.3f, 3.3f, -6.2f, 5.0f, 261};

bool IsTurn(float degrees) { return degrees >= 0.0f && degrees < 360.0f; }

void RequireWithinBox(const orchard::GameData& record) {
    orchard::testing::Require(record.Score >= 0, "a kept score is not negative");
    if (!record.Fruits) return;
    orchard::testing::Require(record.Fruits->size() <= static_cast<std::size_t>(kBox.capacity), "no more fruits than the box holds");
    for (const orchard::FruitSaveData& fruit : *record.Fruits) {
        orchard::testing::Require(fruit.PositionX >= kBox.left && fruit.PositionX <= kBox.right && fruit.PositionY >= kBox.bottom &&
                                      fruit.PositionY <= kBox.top,
                                  "a kept fruit lies inside the box");
        orchard::testing::Require(IsTurn(fruit.RotationX) && IsTurn(fruit.RotationY) && IsTurn(fruit.RotationZ), "a kept turn is within a full turn");
        orchard::testing::Require(fruit.PositionZ >= 0.0f && fruit.PositionZ < orchard::Fruit::kDepthWrap, "a kept depth is a fruit's depth");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orchard::testing::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orchard::ParsedGameData parsed = orchard::ParseGameData(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed.outcome != orchard::ParsedGameData::Outcome::Record) return 0;
    RequireRoundTrip(parsed.data);
    orchard::GameData kept = parsed.data;
    orchard::KeepWithinBox(kept, kBox);
    RequireWithinBox(kept);
    RequireRoundTrip(kept);
    orchard::GameData keptAgain = kept;
    orchard::KeepWithinBox(keptAgain, kBox);
    orchard::testing::Require(keptAgain == kept, "what a restore keeps, it keeps as it is");
    return 0;
}
