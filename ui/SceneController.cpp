/*
 * Records each scene's name as the scene manager reports it loaded, and hands load requests to
 * that manager.
 */
#include "ui/SceneController.h"

namespace orchard {

void SceneController::OnSingletonAwake() {
    engine::GetScenes().OnSceneLoaded().AddListener<&SceneController::RecordLoadedScene>(this);
}

void SceneController::OnSingletonDestroy() {
    engine::GetScenes().OnSceneLoaded().RemoveListener<&SceneController::RecordLoadedScene>(this);
}

void SceneController::RecordLoadedScene(const std::string& name) { currentSceneName_ = name; }

// `currentSceneName_` keeps the previous name until the load is reported.
void SceneController::LoadScene(std::string_view sceneName) { engine::GetScenes().LoadSceneAtEndOfFrame(sceneName); }

}  // namespace orchard
