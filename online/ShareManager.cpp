#include "online/ShareManager.h"

#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/tasks/Task.h"
#include "gameplay/GameManager.h"
#include "online/ScreenshotCache.h"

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

}  // namespace orchard
