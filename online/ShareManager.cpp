/*
 * Captures frames to PNG files and opens the share sheet, in tasks that first wait for the end of
 * the frame. The public calls put the file name and texts into members and start a task, which
 * reads the texts, and for a capture the name too, only when it resumes. A counter raised in
 * StoreShare and lowered by the sheet's callback tells whether a share is under way.
 * OnSingletonAwake creates the sheet, so it has to run before a share opens.
 */
#include "online/ShareManager.h"

#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/tasks/Task.h"
#include "framework/JsonFile.h"
#include "gameplay/GameManager.h"
#include "online/ScreenshotCache.h"
#include "online/ScreenshotRegion.h"
#include "sdk/share/ShareSheet.h"

namespace orchard {

void ShareManager::OnSingletonAwake() {
    sheet_ = &GetObject().AddComponent<sdk::ShareSheet>(engine::GetApplication().DataFolder() / kSharesFolder);
}

void ShareManager::TakeScreenshot(const std::string& fileName, std::function<void()> callback) {
    fileName_ = fileName;
    StartTask(Co_TakeScreenshot(std::move(callback)));
}

engine::Task ShareManager::Co_TakeScreenshot(std::function<void()> callback) {
    co_await engine::EndOfFrame();
    // The path is built from the name held now, so a name set since the request decides which file
    // is written.
    if (const std::optional<std::filesystem::path> file = CacheFile()) {
        const engine::Screen& screen = engine::GetScreen();
        const GameManager* game = GameManager::Instance();
        // Without a game manager there is no box, and the whole screen is taken.
        const engine::Rect area = game ? game->GetBoxArea() : engine::Rect{0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
        if (const std::optional<engine::Rect> region = ScreenshotRegion(area, screen.Width(), screen.Height())) {
            WriteScreenshot(*file, region);
        } else {
            engine::Log::Warning("No screenshot {0}: the box lies outside the screen", file->filename().string());
        }
    }
    // This stands outside the branches so that a refused name or an area off the screen still
    // reaches the callback.
    co_await engine::NextFrame();
    if (callback) callback();
}

void ShareManager::TakeScreenshotAndShare(const std::string& fileName, std::string subject, std::string text, std::string url) {
    StoreShare(std::move(subject), std::move(text), std::move(url));
    fileName_ = fileName;
    StartTask(Co_ShareCapture());
}

engine::Task ShareManager::Co_ShareCapture() {
    co_await engine::EndOfFrame();
    const std::optional<std::filesystem::path> file = CacheFile();
    // An empty path tells the sheet there is no picture. The save is tried only when the name gave
    // a path.
    OpenSheet(file && WriteScreenshot(*file, std::nullopt) ? *file : std::filesystem::path());
}

void ShareManager::Share(std::string subject, std::string text, std::string url) {
    StoreShare(std::move(subject), std::move(text), std::move(url));
    StartTask(Co_Share(std::nullopt));
}

void ShareManager::ShareImage(const std::string& fileName, std::string subject, std::string text, std::string url) {
    StoreShare(std::move(subject), std::move(text), std::move(url));
    fileName_ = fileName;
    // The path is fixed here, after the name is stored, so a later change of name does not alter
    // this share's picture.
    StartTask(Co_Share(CacheFile()));
}

void ShareManager::StoreShare(std::string subject, std::string text, std::string url) {
    // Counted before any task runs, so IsSharing is true as soon as the public call returns. Each
    // call here must lead to one OpenSheet, or the count never falls back to zero.
    ++sharesUnderWay_;
    subject_ = std::move(subject);
    text_ = std::move(text);
    url_ = std::move(url);
}

engine::Task ShareManager::Co_Share(std::optional<std::filesystem::path> picture) {
    co_await engine::EndOfFrame();
    // Only a picture of the game's own: a file in its cache folder, and not a link out of it.
    std::error_code error;
    // symlink_status does not follow a link, so a link is not taken for a regular file, and
    // neither is a missing file. The error argument keeps it from throwing.
    if (picture && std::filesystem::symlink_status(*picture, error).type() != std::filesystem::file_type::regular) {
        engine::Log::Warning("No picture {0} to share; the texts are shared alone", picture->filename().string());
        picture.reset();
    }
    OpenSheet(picture.value_or(std::filesystem::path()));
}

std::optional<std::filesystem::path> ShareManager::CacheFile() const {
    std::optional<std::filesystem::path> file = ScreenshotFile(engine::GetApplication().TemporaryCacheFolder(), fileName_);
    if (!file) engine::Log::Warning("Refused the screenshot name {0}: it must be a plain file name", QuotedForLog(fileName_));
    return file;
}

bool ShareManager::WriteScreenshot(const std::filesystem::path& file, std::optional<engine::Rect> region) {
    // Returning before the prune means a failed save deletes no older screenshot.
    if (!engine::GetGraphics().SaveFrame(file, region)) return false;
    // Every game over leaves one; the cache would otherwise grow for as long as the game is played.
    PruneScreenshots(file.parent_path(), file, kKeptScreenshots);
    return true;
}

void ShareManager::OpenSheet(std::filesystem::path picture) {
    // The texts are copied, not moved, because another share may still need them: two shares in
    // one frame both open with the second's texts. The result is ignored, so any report lowers the
    // count.
    sheet_->Open({std::move(picture), subject_, text_, url_}, [this](const sdk::ShareResult&) { --sharesUnderWay_; });
}

}  // namespace orchard
