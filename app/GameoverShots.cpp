#include "app/GameoverShots.h"

#include <string>
#include <system_error>

#include "engine/Services.h"
#include "engine/core/Format.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/time/Time.h"
#include "ui/PopupManager.h"

namespace orchard {

void GameoverShots::Update() {
    const PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr || !popups->IsOpenPopup(PopupKind::PopupGameover)) {
        openedAt_ = -1.0;
        takenThisOpening_ = false;
        return;
    }
    const double now = engine::GetTime().UnscaledTime();
    if (openedAt_ < 0.0) openedAt_ = now;
    if (takenThisOpening_ || now - openedAt_ < kSettleSeconds) return;
    takenThisOpening_ = true;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        engine::Log::Error("Cannot create the folder {0} for game-over pictures: {1}", folder_.string(), error.message());
        allWritten_ = false;
        return;
    }
    ++taken_;
    const std::string name = engine::Format(taken_ < 10 ? "gameover_0{0}" : "gameover_{0}", taken_) + ".png";
    allWritten_ = engine::GetGraphics().SaveFrame(folder_ / name) && allWritten_;
}

}  // namespace orchard
