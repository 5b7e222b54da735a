/*
 * Puts together the opening scene: the shared managers, a camera and the logo, which is handed to
 * the Splash component that runs the scene. Registration only stores a builder, so nothing is
 * created until the scene manager calls it.
 */
#include "ui/scene/SplashScene.h"

#include "engine/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/DesignerData.h"
#include "gameplay/scene/Managers.h"
#include "ui/Splash.h"

namespace orchard {

namespace {

// Half the height of the view in world units: 10 units high, hence 5.625 wide on a 9:16 screen.
constexpr float kOrthographicSize = 5.0f;
// The 640-pixel logo spans 3.4 units: most of the width of a 16:9 portrait view.
constexpr float kLogoPixelsPerUnit = 188.0f;
constexpr engine::Color kBackground{1.0f, 0.96f, 0.9f, 1.0f};

void BuildSplash(DesignerData& data) {
    engine::SceneManager& scenes = engine::GetScenes();
    AddManagers(data);
    engine::Object& cameraObject = scenes.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(kOrthographicSize);
    camera.SetBackgroundColor(kBackground);

    engine::Object& logo = scenes.CreateObject("CompanyLogo");
    logo.AddComponent<engine::SpriteRenderer>().SetSprite(engine::LoadSpriteAsset("ui/splash/studio_logo.png", kLogoPixelsPerUnit));
    // Splash takes the logo's object, so the logo has to be created first.
    scenes.CreateObject("Splash").AddComponent<Splash>(logo);
}

}  // namespace

void RegisterSplashScene(engine::SceneManager& scenes, DesignerData& data) {
    scenes.RegisterScene(kSplashSceneName, [&data] { BuildSplash(data); });
}

}  // namespace orchard
