#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"

namespace orchard {

/// Remembers which scene was loaded last (interstitial ads are allowed only in the game scene)
/// and loads scenes by name for the rest of the run.
class SceneController : public engine::Singleton<SceneController> {
public:
    /// The scene loaded last; empty before the first load.
    [[nodiscard]] const std::string& CurrentSceneName() const { return currentSceneName_; }
    /// Loads the named scene in place of the current one at the end of this frame.
    void LoadScene(std::string_view sceneName);

protected:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;

private:
    void RecordLoadedScene(const std::string& name);

    std::string currentSceneName_;
};

}  // namespace orchard
