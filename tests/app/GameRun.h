#pragma once

#include <string>
#include <vector>

#include "tests/common/TemporaryFolder.h"

namespace orchard::testing {

/// Whether the game binary these tests run is a development build; it is built with the tests.
#if ORCHARD_DEVELOPMENT
inline constexpr bool kDevelopmentBuild = true;
#else
inline constexpr bool kDevelopmentBuild = false;
#endif

/// How a run of the game binary ended: its exit status and the lines of its standard error.
struct GameRun {
    int exitStatus = -1;
    std::vector<std::string> errorLines;

    /// The error lines that contain `text`.
    [[nodiscard]] std::vector<std::string> LinesWith(const std::string& text) const;
};

/// Runs the built game headless with a data folder inside `folder`, as a script would.
[[nodiscard]] GameRun RunGame(const TemporaryFolder& folder, std::vector<std::string> arguments);

}  // namespace orchard::testing
