// The saved game as the store hands it back: any text. A text read as a record must write out
// as text that reads back as the same record, or a save and a restore would change the game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "gameplay/GameData.h"

namespace {

void RequireRoundTrip(const orchard::GameData& record) {
    const std::string written = orchard::ToJson(record);
    const orchard::ParsedGameData reread = orchard::ParseGameData(written);
    orchard::testing::Require(reread.outcome == orchard::ParsedGameData::Outcome::Record && reread.data == record,
                              "ToJson of a record reads back as the same record: " + written);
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
    // Bounding the restored values goes here: the bounded record must round-trip too.
    return 0;
}
