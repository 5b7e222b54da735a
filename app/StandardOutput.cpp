/*
 * Writes and flushes in one step, logging the reason on failure.
 */
#include "app/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/log/Log.h"

namespace orchard {

bool WriteStandardOutput(std::string_view text) {
    // Cleared so that an older error is not reported; EIO stands in when the failure sets none.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return true;
    engine::Log::Error("Cannot write the standard output: {0}", std::generic_category().message(errno != 0 ? errno : EIO));
    return false;
}

}  // namespace orchard
