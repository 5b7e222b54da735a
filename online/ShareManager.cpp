#include "online/ShareManager.h"

#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/tasks/Task.h"
#include "gameplay/GameManager.h"
#include "online/ScreenshotCache.h"
#include "sdk/share/ShareSheet.h"

namespace orchard {

void ShareManager::TakeScreenshot(const std::string& fileName, std::function<void()> callback) {
    fileName_ = fileName;
    const GameManager* game = GameManager::Instance();
    const std::filesystem::path file = engine::GetApplication().TemporaryCacheFolder() / (fileName + ".png");
    // Every game over leaves one; the cache would otherwise grow for as long as the game is played.
    engine::GetGraphics().RequestCapture(file, game ? std::optional<engine::Rect>(game->GetBoxArea()) : std::nullopt,
                                         [file] { PruneScreenshots(file.parent_path(), file, kKeptScreenshots); });
    StartTask(Co_AfterCapture(std::move(callback)));
}

engine::Task ShareManager::Co_AfterCapture(std::function<void()> callback) {
    // Captures are written when the frame is shown, after the end-of-frame tasks.
    co_await engine::NextFrame();
    if (callback) callback();
}

void ShareManager::Share(std::string subject, std::string text, std::string url) {
    StoreShare(std::move(subject), std::move(text), std::move(url));
    StartTask(Co_Share());
}

void ShareManager::TakeScreenshotAndShare(const std::string& fileName, std::string subject, std::string text, std::string url) {
    StoreShare(std::move(subject), std::move(text), std::move(url));
    fileName_ = fileName;
    std::filesystem::path file = engine::GetApplication().TemporaryCacheFolder() / (fileName + ".png");
    auto written = std::make_shared<bool>(false);
    engine::GetGraphics().RequestCapture(file, std::nullopt, [written] { *written = true; });
    StartTask(Co_ShareCapture(std::move(file), std::move(written)));
}

void ShareManager::StoreShare(std::string subject, std::string text, std::string url) {
    isSharing_ = true;
    subject_ = std::move(subject);
    text_ = std::move(text);
    url_ = std::move(url);
}

engine::Task ShareManager::Co_Share() {
    co_await engine::EndOfFrame();
    OpenSheet({});
}

engine::Task ShareManager::Co_ShareCapture(std::filesystem::path file, std::shared_ptr<bool> written) {
    // Captures are written when the frame is shown, after the end-of-frame tasks.
    co_await engine::NextFrame();
    OpenSheet(*written ? std::move(file) : std::filesystem::path());
}

void ShareManager::OpenSheet(std::filesystem::path file) {
    sdk::ShareSheet sheet(engine::GetApplication().DataFolder() / "share_sheet.jsonl");
    sheet.Open({std::move(file), subject_, text_, url_}, [this](const sdk::ShareResult&) { isSharing_ = false; });
}

}  // namespace orchard
