/*
 * Builds the demo scene in code: a camera, a backdrop, a box of three walls open at the top, and
 * the rain of circles. RegisterDemoScene hands BuildDemoScene to the scene manager under the
 * demo's name. The box constants are shared by the walls and CircleRain, so the circles' range
 * follows when the box changes width. The pictures come from the application's assets.
 */
#include "app/demo/DemoScene.h"

#include "app/demo/CircleRain.h"
#include "engine/Services.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

namespace orchard {

namespace {

// The view is 16 units tall; the box's inside is 6.6 units wide, and its walls reach above the
// point the circles fall from, so none bounces out.
constexpr float kViewHalfHeight = 8.0f;
constexpr float kBoxHalfWidth = 3.3f;
constexpr float kFloorY = -6.0f;
// Measured from the floor's top: -6 + 13 puts the wall tops at 7, above the drop height of 6.5.
// Raising the drop height past 7 would start circles above the walls.
constexpr float kWallHeight = 13.0f;
constexpr float kWallThickness = 0.4f;
constexpr float kDropHeight = 6.5f;
constexpr float kWallPixelsPerUnit = 64.0f;
constexpr float kBallPixelsPerUnit = 128.0f;  // the 256-pixel ball is 2 units across at scale 1

// Takes the wall's centre and full size in the box's space. The collider stays 1 x 1 and the
// object's scale stretches it to that size, so both change together.
void AddWall(engine::Transform& box, const std::shared_ptr<const engine::Sprite>& sprite, const char* name, engine::Vector2 center,
             engine::Vector2 size) {
    engine::Object& wall = engine::GetScenes().CreateObject(name, &box);
    wall.GetTransform().SetLocalPosition({center.x, center.y, 0.0f});
    wall.GetTransform().SetLocalScale({size.x, size.y, 1.0f});
    auto& renderer = wall.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(1);
    wall.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.0f});
}

void BuildDemoScene() {
    engine::SceneManager& scenes = engine::GetScenes();
    engine::Application& application = engine::GetApplication();
    engine::Graphics& graphics = engine::GetGraphics();

    engine::Object& cameraObject = scenes.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // Half the view's height, so 8 shows 16 units from top to bottom.
    camera.SetOrthographicSize(kViewHalfHeight);
    camera.SetBackgroundColor({1.0f, 0.93f, 0.80f, 1.0f});

    engine::Object& backdrop = scenes.CreateObject("Backdrop");
    backdrop.GetTransform().SetLocalPosition({0.0f, 0.0f, 10.0f});
    // The 64 x 128 picture covers the view's height, and the width of any portrait screen.
    backdrop.GetTransform().SetLocalScale({16.0f, kViewHalfHeight, 1.0f});
    auto& backdropRenderer = backdrop.AddComponent<engine::SpriteRenderer>();
    // At 64 pixels per unit the picture is 1 x 2 units, which the scale of 16 x 8 turns into 16 x
    // 16.
    backdropRenderer.SetSprite(graphics.LoadSprite(application.FindAsset("demo/backdrop.png"), 64.0f));
    // Far below the walls' order of 1, so the backdrop is drawn behind them.
    backdropRenderer.SetSortingOrder(-100);

    engine::Object& box = scenes.CreateObject("Box");
    const auto wallSprite = graphics.LoadSprite(application.FindAsset("demo/wall.png"), kWallPixelsPerUnit);
    // Here -6 + 6.5 = 0.5, so the side walls start level with the floor's top.
    const float wallCenterY = kFloorY + kWallHeight * 0.5f;
    // The centre lies half a thickness below kFloorY, which leaves the surface exactly at -6. The
    // width of 7.4 reaches under both side walls and closes the corners.
    AddWall(box.GetTransform(), wallSprite, "Floor", {0.0f, kFloorY - kWallThickness * 0.5f},
            {2.0f * (kBoxHalfWidth + kWallThickness), kWallThickness});
    // Centred at -3.5, so the inner face stands at -3.3 and the full half width stays free inside;
    // the right wall mirrors it.
    AddWall(box.GetTransform(), wallSprite, "LeftWall", {-kBoxHalfWidth - kWallThickness * 0.5f, wallCenterY}, {kWallThickness, kWallHeight});
    AddWall(box.GetTransform(), wallSprite, "RightWall", {kBoxHalfWidth + kWallThickness * 0.5f, wallCenterY}, {kWallThickness, kWallHeight});

    // A child of the box, so the circles, which CircleRain creates under its own parent, become
    // the box's children too and share the walls' space.
    engine::Object& rain = scenes.CreateObject("CircleRain", &box.GetTransform());
    rain.AddComponent<CircleRain>(graphics.LoadSprite(application.FindAsset("demo/ball.png"), kBallPixelsPerUnit), kBoxHalfWidth, kDropHeight);
}

}  // namespace

void RegisterDemoScene(engine::SceneManager& scenes) { scenes.RegisterScene(kDemoSceneName, BuildDemoScene); }

}  // namespace orchard
