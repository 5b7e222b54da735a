/*
 * Wraps the tests' process runner for the benchmark: it measures wall time around the child,
 * converts its peak memory from KiB to MiB, and turns both a failed start and a bad exit into
 * Failure.
 */
#include "bench/ChildRun.h"

#include <stdexcept>

#include "bench/Failure.h"
#include "bench/Stopwatch.h"
#include "tests/common/ChildProcess.h"

namespace orchard::bench {

namespace {

constexpr double kKibPerMib = 1024.0;
constexpr std::size_t kQuotedErrorChars = 2000;

// A log of 2,500 characters loses its first 500; one of 2,000 or fewer is returned whole.
std::string EndOf(const std::filesystem::path& file) {
    const std::string text = testing::FileText(file);
    return text.size() > kQuotedErrorChars ? text.substr(text.size() - kQuotedErrorChars) : text;
}

}  // namespace

ChildRun RunChild(const std::filesystem::path& program, const std::vector<std::string>& arguments, const std::filesystem::path& errorLog) {
    const Stopwatch stopwatch;
    testing::ChildProcess child;
    try {
        child = testing::RunChildProcess(program, arguments, errorLog);
    } catch (const std::runtime_error& error) {
        // The message is carried over, so the reason survives the change of type.
        throw Failure(error.what());
    }
    ChildRun run;
    run.wallSeconds = stopwatch.Seconds();
    run.peakRssMib = static_cast<double>(child.peakRssKib) / kKibPerMib;
    if (child.exitStatus != 0) {
        throw Failure(program.filename().string() + " failed (status " + std::to_string(child.exitStatus) + "):\n" + EndOf(errorLog));
    }
    run.output = std::move(child.output);
    return run;
}

}  // namespace orchard::bench
