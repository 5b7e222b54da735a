#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/GameRun.h"

namespace {

/// The game binary's bytes; the type name of every class with virtual functions is among them
/// (`N7orchard10PopupDebugE`).
std::string GameBinary() {
    std::ifstream in(ORCHARD_GAME_BINARY, std::ios::binary);
    std::string bytes(std::filesystem::file_size(ORCHARD_GAME_BINARY), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(in) << ORCHARD_GAME_BINARY;
    return bytes;
}

// However a release build is configured, the shipped program has no way into the debug tools:
// their code is not in it at all. A development build shows the search finds them.
TEST(DebugToolsInBinary, OnlyADevelopmentBuildCarriesThem) {
    const std::string binary = GameBinary();
    for (const char* type : {"N7orchard10PopupDebugE", "N7orchard10LogManagerE", "N7orchard13LogScrollViewE", "N7orchard19CloudDataScrollViewE"}) {
        EXPECT_EQ(binary.find(type) != std::string::npos, orchard::testing::kDevelopmentBuild) << type;
    }
}

}  // namespace
