/*
 * Sizes the title artwork and the background to the screen each time the title is enabled, then
 * listens for the start button until it is disabled.
 */
#include "ui/Title.h"

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/scene/InGameScene.h"

namespace orchard {

void Title::OnEnable() {
    const engine::Screen& screen = engine::GetScreen();
    const float width = engine::ScreenPixelsToCanvasUnits(titleImage_, screen.SafeArea().width);
    const engine::Vector2 artwork = titleImage_.PreferredSize();
    // The width must be above zero because the height is divided by it. Artwork of 800 x 400 shown
    // 1000 wide becomes 500 high.
    if (auto* layout = titleImage_.GetComponent<engine::RectTransform>(); layout && artwork.x > 0.0f) {
        layout->SetSizeDelta({width, width * artwork.y / artwork.x});
    }
    // The background is a square whose side comes from the screen's height alone; the margin is
    // added after the conversion, so it is in canvas units.
    const float side = engine::ScreenPixelsToCanvasUnits(backgroundImage_, static_cast<float>(screen.Height())) + kBackgroundMargin;
    if (auto* layout = backgroundImage_.GetComponent<engine::RectTransform>()) layout->SetSizeDelta({side, side});
    startButton_.OnClick().AddListener<&Title::StartGame>(this);
}

void Title::OnDisable() { startButton_.OnClick().RemoveListener<&Title::StartGame>(this); }

void Title::StartGame() { engine::GetScenes().LoadScene(kInGameSceneName); }

}  // namespace orchard
