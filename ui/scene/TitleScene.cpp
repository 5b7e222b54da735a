/*
 * Puts together the title scene: managers, camera and one canvas with the background, the artwork
 * and the start button. The Title component on the canvas receives those three elements and drives
 * them. Registration stores a builder that keeps `data` by reference.
 */
#include "ui/scene/TitleScene.h"

#include "engine/Services.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/DesignerData.h"
#include "gameplay/scene/Managers.h"
#include "layout/SafeArea.h"
#include "layout/SideScenery.h"
#include "ui/Title.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

constexpr engine::Color kBackground{1.0f, 0.9f, 0.78f, 1.0f};

void BuildTitle(DesignerData& data) {
    engine::SceneManager& scenes = engine::GetScenes();
    AddManagers(data);
    engine::Object& cameraObject = scenes.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(kBackground);

    engine::Canvas& canvas = AddCanvas("TitleCanvas", 0);
    // The square covers the 1080 by 1920 reference with room to spare, but a 16:9 landscape canvas
    // is about 3413 wide, so SideScenery is given a picture for the sides.
    engine::Image& background = AddImage("Background", canvas.GetTransform(), Placement::At({0.5f, 0.5f}, {}, {2048.0f, 2048.0f}),
                                         UiSprite("ui/title/background.png"));
    background.SetRaycastTarget(false);
    background.GetObject().AddComponent<SideScenery>(UiSprite("ui/title/background_side.png"));
    // Only the artwork and the button go in here; the background stays on the canvas itself so
    // that it can reach behind notches.
    engine::RectTransform& safe = AddElement("SafeArea", canvas.GetTransform(), Placement::Fill());
    safe.GetObject().AddComponent<SafeArea>();
    engine::Image& title = AddImage("TitleImage", safe.GetTransform(), {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -160.0f}, {1000.0f, 720.0f}},
                                    UiSprite("ui/title/title_art.png"));
    title.SetRaycastTarget(false);
    // The label's size follows the button's height: 180 * 0.45 = 81.
    auto& start = AddLabelButton("StartButton", safe.GetTransform(), Placement::At({0.5f, 0.0f}, {0.0f, 360.0f}, {520.0f, 180.0f}),
                                 "ui/common/button_green.png", data.texts.Table("game"), "{title_start}", kGreenOutline);
    canvas.GetObject().AddComponent<Title>(title, background, start);
}

}  // namespace

void RegisterTitleScene(engine::SceneManager& scenes, DesignerData& data) {
    scenes.RegisterScene(kTitleSceneName, [&data] { BuildTitle(data); });
}

}  // namespace orchard
