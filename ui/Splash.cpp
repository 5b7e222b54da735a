/*
 * Adjusts the camera on waking, then runs a timed task from `Start`: the logo is hidden for 0.9
 * seconds, shown for 0.1, and the game scene is requested about a second in.
 */
#include "ui/Splash.h"

#include "engine/Services.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"
#include "gameplay/scene/InGameScene.h"
#include "ui/SceneController.h"

namespace orchard {

void Splash::Awake() {
    engine::Screen& screen = engine::GetScreen();
    screen.SetFullScreen(false);
    // Whole multiples only: a 1080 x 2400 screen (quotient 2) keeps the scene's camera.
    if (screen.Width() > 0 && screen.Height() / screen.Width() > 2) {
        if (engine::Camera* camera = engine::Camera::Main()) camera->SetOrthographicSize(kTallScreenOrthographicSize);
    }
}

void Splash::Start() { StartTask(Co_ShowLogoThenLoad()); }

engine::Task Splash::Co_ShowLogoThenLoad() {
    companyLogo_.SetActive(false);
    // Waiting suspends this task alone; it resumes at the next line.
    co_await engine::WaitSeconds(kLogoDelay);
    companyLogo_.SetActive(true);
    co_await engine::WaitSeconds(kLoadDelay);
    // The switch happens at the frame's end, so the task finishes before its scene is replaced.
    engine::GetScenes().LoadSceneAtEndOfFrame(kInGameSceneName);
}

}  // namespace orchard
