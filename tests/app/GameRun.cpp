/*
 * Runs the built game as a child process with its standard error going to a file, then splits that
 * file into lines a test can search by substring.
 */
#include "tests/app/GameRun.h"

#include <sstream>

#include "tests/common/ChildProcess.h"

namespace orchard::testing {

std::vector<std::string> GameRun::LinesWith(const std::string& text) const {
    std::vector<std::string> lines;
    for (const std::string& line : errorLines) {
        if (line.find(text) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

GameRun RunGame(const TemporaryFolder& folder, std::vector<std::string> arguments) {
    // These go in front, so the caller's arguments follow them and the run's data stays inside the
    // caller's folder.
    arguments.insert(arguments.begin(), {"--headless", "--data-dir", (folder.Path() / "data").string()});
    const std::filesystem::path errorLog = folder.Path() / "stderr.txt";
    const ChildProcess child = RunChildProcess(ORCHARD_GAME_BINARY, arguments, errorLog);
    GameRun run{child.exitStatus, {}};
    std::istringstream errors(FileText(errorLog));
    for (std::string line; std::getline(errors, line);) run.errorLines.push_back(line);
    return run;
}

}  // namespace orchard::testing
