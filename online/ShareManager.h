#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Singleton.h"

namespace sdk {
class ShareSheet;
}

namespace orchard {

/// Takes screenshots into the temporary cache folder and hands them, or a plain message, to the
/// share sheet. Every operation waits for the end of the frame, so that what it reads is the
/// finished frame. The desktop's sheet keeps what is shared in `shares/` in the data folder.
class ShareManager : public engine::Singleton<ShareManager> {
public:
    /// The game's own screenshots kept in the cache folder: the one just taken and the newest
    /// before it, enough to share a recent game, few enough to stay about a megabyte.
    static constexpr std::size_t kKeptScreenshots = 5;
    /// The desktop's share sheet's folder in the data folder.
    static constexpr const char* kSharesFolder = "shares";

    /// At the end of this frame writes the box area, kept within the screen, to
    /// `<cache>/<fileName>.png` and deletes the game's screenshots there but the
    /// `kKeptScreenshots` newest (`PruneScreenshots`); a frame later runs `callback` (which may be
    /// empty), also when nothing could be written.
    void TakeScreenshot(const std::string& fileName, std::function<void()> callback);
    /// At the end of this frame writes the whole frame to `<cache>/<fileName>.png`, in place of
    /// the box screenshot of that name, and opens the share sheet with it and the texts. When the
    /// picture cannot be written the texts are shared alone.
    void TakeScreenshotAndShare(const std::string& fileName, std::string subject, std::string text, std::string url);
    /// Opens the share sheet at the end of this frame with the texts and no picture.
    void Share(std::string subject, std::string text, std::string url);
    /// Opens the share sheet at the end of this frame with the picture `<cache>/<fileName>.png`
    /// as it is (nothing is captured) and the texts; without that picture (or for a name that is
    /// no plain file name), the texts alone.
    void ShareImage(const std::string& fileName, std::string subject, std::string text, std::string url);
    /// From the start of a share until the sheet reports back (the last one, when several are
    /// under way).
    [[nodiscard]] bool IsSharing() const { return sharesUnderWay_ > 0; }
    [[nodiscard]] const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

protected:
    void OnSingletonAwake() override;

private:
    engine::Task Co_TakeScreenshot(std::function<void()> callback);
    engine::Task Co_ShareCapture();
    /// Opens the sheet at the end of the frame, with `picture` if it is a file there then.
    engine::Task Co_Share(std::optional<std::filesystem::path> picture);
    void StoreShare(std::string subject, std::string text, std::string url);
    /// `<cache>/<fileName_>.png`, or nullopt (one warning) for a name that is no plain file name.
    [[nodiscard]] std::optional<std::filesystem::path> CacheFile() const;
    /// Writes the frame's `region` (all of it when absent) to `file`; then prunes the cache.
    static bool WriteScreenshot(const std::filesystem::path& file, std::optional<engine::Rect> region);
    void OpenSheet(std::filesystem::path picture);

    // The fields of the next share; a later call's values win for a share not yet opened.
    std::string subject_;
    std::string text_;
    std::string url_;
    std::string fileName_;
    int sharesUnderWay_ = 0;
    sdk::ShareSheet* sheet_ = nullptr;
};

}  // namespace orchard
