#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / kFileName;
    // Read-only is enough to lock, so a lock file left unwritable still serves. Not following a
    // link keeps the lock, and the file it may create, inside the folder.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = descriptor;
        return;
    }
    const int reason = errno;
    if (descriptor >= 0) close(descriptor);
    heldElsewhere_ = descriptor >= 0 && reason == EWOULDBLOCK;
    if (!heldElsewhere_) {
        Log::Warning("Cannot lock the data folder {0} ({1}: {2}); a second copy of the game on it will not be stopped",
                     folder.string(), file.string(), std::strerror(reason));
    }
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
