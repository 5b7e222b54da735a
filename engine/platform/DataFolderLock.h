#pragma once

#include <filesystem>

namespace engine {

/// One copy of the game per data folder: an exclusive lock on `<folder>/.lock` (`flock`), held while
/// this object lives. The system drops it when the process ends, however it ends, so a killed game
/// never leaves its folder locked. The lock belongs to one open of the file, so two in one process
/// exclude each other as two processes do.
///
/// Where no lock file can be made (a read-only folder), nothing is locked and one warning says so:
/// the game still runs, since its store works there (from memory) and refusing to start would help
/// no one.
class DataFolderLock {
public:
    /// Takes the lock on `folder`, making the folder when missing; never waits for it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Whether this object holds the lock.
    [[nodiscard]] bool IsHeld() const { return descriptor_ >= 0; }
    /// Whether another holder (another copy of the game) has the lock, so this object has not.
    [[nodiscard]] bool IsHeldElsewhere() const { return heldElsewhere_; }

    /// The lock file's name in its folder.
    static constexpr const char* kFileName = ".lock";

private:
    int descriptor_ = -1;
    bool heldElsewhere_ = false;
};

}  // namespace engine
