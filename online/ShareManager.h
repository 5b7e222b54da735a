#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Singleton.h"

namespace orchard {

/// Takes screenshots into the temporary cache folder and hands them, or a plain message, to the
/// share sheet. The desktop's sheet writes what is shared to `share_sheet.jsonl` in the data folder.
class ShareManager : public engine::Singleton<ShareManager> {
public:
    /// The game's own screenshots kept in the cache folder: the one just taken and the newest
    /// before it, enough to share a recent game, few enough to stay about a megabyte.
    static constexpr std::size_t kKeptScreenshots = 5;

    /// Writes the box area of the finished frame to `<cache>/<fileName>.png` at the end of this
    /// frame and, once it is written, deletes the game's screenshots there but the
    /// `kKeptScreenshots` newest (`PruneScreenshots`); then runs `callback` (which may be empty).
    void TakeScreenshot(const std::string& fileName, std::function<void()> callback);
    /// Opens the share sheet at the end of this frame with the texts and no picture.
    void Share(std::string subject, std::string text, std::string url);
    /// Writes the whole finished frame to `<cache>/<fileName>.png`, in place of the box screenshot
    /// of that name, and opens the share sheet with it and the texts. When the picture cannot be
    /// written the texts are shared alone.
    void TakeScreenshotAndShare(const std::string& fileName, std::string subject, std::string text, std::string url);
    /// From the start of a share until the sheet closes.
    [[nodiscard]] bool IsSharing() const { return isSharing_; }
    [[nodiscard]] const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

private:
    engine::Task Co_AfterCapture(std::function<void()> callback);
    engine::Task Co_Share();
    engine::Task Co_ShareCapture(std::filesystem::path file, std::shared_ptr<bool> written);
    void StoreShare(std::string subject, std::string text, std::string url);
    void OpenSheet(std::filesystem::path file);

    std::string subject_;
    std::string text_;
    std::string url_;
    bool isSharing_ = false;
    std::string fileName_;
};

}  // namespace orchard
