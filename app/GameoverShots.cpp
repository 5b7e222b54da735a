/*
 * Saves one picture per opening of the game-over popup, polling its state each update. Seeing the
 * popup closed resets the timer and the flag, which readies the next opening.
 */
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
    // The first failed save clears `allWritten_`, which blocks all later ones.
    if (!allWritten_ || takenThisOpening_ || now - openedAt_ < kSettleSeconds) return;
    takenThisOpening_ = true;
    ++taken_;
    // Pads to two digits: 9 gives gameover_09.png, 10 gives gameover_10.png.
    const std::string name = engine::Format(taken_ < 10 ? "gameover_0{0}" : "gameover_{0}", taken_) + ".png";
    allWritten_ = engine::GetGraphics().SaveFrame(folder_ / name);
}

bool GameoverShots::MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return true;
    engine::Log::Error("Cannot write {0}: {1}", folder.string(), error.message());
    return false;
}

}  // namespace orchard
