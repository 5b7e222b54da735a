#pragma once

#include <string_view>

namespace orchard {

/// Writes `text` to the standard output and flushes it, so that a full disk or a closed file
/// behind a redirection shows here; false after one error line with the reason. A script reads
/// the run's summary from there, and a run whose summary is lost has failed it.
bool WriteStandardOutput(std::string_view text);

}  // namespace orchard
