#include "online/ShareManager.h"

#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/tasks/Task.h"
#include "gameplay/GameManager.h"

namespace orchard {

void ShareManager::TakeScreenshot(const std::string& fileName, std::function<void()> callback) {
    fileName_ = fileName;
    const GameManager* game = GameManager::Instance();
    const std::filesystem::path file = engine::GetApplication().TemporaryCacheFolder() / (fileName + ".png");
    engine::GetGraphics().RequestCapture(file, game ? std::optional<engine::Rect>(game->GetBoxArea()) : std::nullopt);
    StartTask(Co_AfterCapture(std::move(callback)));
}

engine::Task ShareManager::Co_AfterCapture(std::function<void()> callback) {
    // Captures are written when the frame is shown, after the end-of-frame tasks.
    co_await engine::NextFrame();
    if (callback) callback();
}

}  // namespace orchard
