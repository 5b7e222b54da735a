/*
 * Works out the paths around a database file, tests them and forces them to disk. The tests walk
 * the shared suffix list, so a file and its companions count as one group. Names are examined but
 * not reserved: an unused path stays unused only until something creates it.
 */
#include "engine/store/StoreFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace engine {

namespace {

// One leftover companion, such as a lone `-wal`, is enough to make the name count as taken.
bool AnyExists(const std::filesystem::path& file) {
    std::error_code error;
    for (const std::string_view suffix : kStoreFileSuffixes) {
        if (std::filesystem::exists(WithSuffix(file, suffix), error)) return true;
    }
    return false;
}

// A folder not made yet is made in its parent, which is then the one that must be writable.
std::filesystem::path NearestExistingFolder(std::filesystem::path folder) {
    std::error_code error;
    while (!folder.empty() && !std::filesystem::exists(folder, error) && folder.parent_path() != folder) folder = folder.parent_path();
    // A bare file name has an empty parent path, which stands for the current folder.
    return folder.empty() ? "." : folder;
}

}  // namespace

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) { return file += suffix; }

std::filesystem::path UnusedAsidePath(const std::filesystem::path& file) {
    std::filesystem::path candidate = WithSuffix(file, ".corrupt");
    // With `s.db.corrupt` and `s.db.corrupt-2-wal` present, the result is `s.db.corrupt-3`.
    for (int number = 2; AnyExists(candidate); ++number) candidate = WithSuffix(file, ".corrupt-" + std::to_string(number));
    return candidate;
}

std::string AccessAdvice(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> blocked;
    // The folder counts too, as SQLite creates and removes the companions in it.
    if (const std::filesystem::path folder = NearestExistingFolder(file.parent_path()); access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        blocked.push_back(folder);
    }
    std::error_code error;
    for (const std::string_view suffix : kStoreFileSuffixes) {
        const std::filesystem::path path = WithSuffix(file, suffix);
        if (std::filesystem::exists(path, error) && access(path.c_str(), R_OK | W_OK) != 0) blocked.push_back(path);
    }

    std::string advice;
    for (std::size_t i = 0; i < blocked.size(); ++i) {
        // Three paths read "make A, B and C"; a single one takes the first branch and gets no
        // "and".
        advice += i == 0 ? "make " : i + 1 == blocked.size() ? " and " : ", ";
        advice += blocked[i].string();
    }
    return advice.empty() ? advice : advice + " readable and writable";
}

std::error_code SyncToDisk(const std::filesystem::path& path) {
    const int descriptor = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC);
    std::error_code error;
    // The error number is taken before `close`, which could overwrite it.
    if (descriptor < 0 || fsync(descriptor) != 0) error.assign(errno, std::system_category());
    if (descriptor >= 0) close(descriptor);
    return error;
}

}  // namespace engine
