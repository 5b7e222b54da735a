/*
 * Builds the playable scene in code from the designer's tuning. BuildInGame makes the managers
 * first, then the camera, the box with its walls, markers and trigger regions, the effects and the
 * object pool, and passes pointers to many of these to GameManager in one Setup. The order of the
 * steps matters: a later object takes pointers to earlier ones, and the HUD is built only once the
 * controller exists. The registered builder keeps a reference to the designer data, and so do
 * several components through pointers into it.
 */
#include "gameplay/scene/InGameScene.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "effects/ObjectShaker.h"
#include "effects/TimelineController.h"
#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameEvents.h"
#include "framework/Variables.h"
#include "gameplay/Deadline.h"
#include "gameplay/DesignerData.h"
#include "gameplay/DottedLine.h"
#include "gameplay/GameManager.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/WarningLine.h"
#include "gameplay/scene/CatBuilder.h"
#include "gameplay/scene/Celebrations.h"
#include "gameplay/scene/CoinsBuilder.h"
#include "gameplay/scene/FruitPrefab.h"
#include "gameplay/scene/HudBuilder.h"
#include "gameplay/scene/MergeEffects.h"
#include "gameplay/scene/Managers.h"
#include "gameplay/scene/ViewFraming.h"
#include "gameplay/ViewFramer.h"
#include "layout/SafeArea.h"
#include "layout/ScreenSizeReporter.h"
#include "layout/SideScenery.h"
#include "ui/scene/OverlayBuilder.h"

namespace orchard {

namespace {

constexpr float kBackgroundPixelsPerUnit = 60.0f;  // the 540 x 960 backdrop spans 9 x 16 units
constexpr float kBoxPixelsPerUnit = 64.0f;
constexpr float kLinePixelsPerUnit = 128.0f;
constexpr float kAimDotsPixelsPerUnit = 72.0f;  // dots a finger's width apart on a phone
constexpr int kAimLineSegments = 48;
constexpr float kFlashPixelsPerUnit = 16.0f;
// How far the letterbox bars stay clear of the drop line and of the box's floor. The top bar stops
// above the drop line, not the box's top: the fruits that lost the game pile up over the box, and
// the player must see them to pick one.
constexpr float kLetterboxClearance = 0.3f;
// Above the drop height, so a fruit resting over the deadline is inside the region however tall it is.
constexpr float kDeadlineRegionHeadroom = 2.5f;

// Positions are local to the box, which nothing here moves or scales after creating it.
engine::Object& Marker(const char* name, engine::Transform& box, engine::Vector2 position) {
    engine::Object& marker = engine::GetScenes().CreateObject(name, &box);
    marker.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
    return marker;
}

engine::SpriteRenderer& Picture(engine::Object& object, std::shared_ptr<const engine::Sprite> sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

/// A picture stretched over a rectangle of the box, `center` and `size` in box units.
engine::Object& Panel(const char* name, engine::Transform& box, const std::shared_ptr<const engine::Sprite>& sprite, engine::Vector2 center,
                      engine::Vector2 size, int order) {
    engine::Object& panel = Marker(name, box, center);
    // Without a sprite the picture counts as 1 x 1 unit, so the scale equals the wanted size and a
    // wall still gets its collider.
    const engine::Vector2 pictureSize = sprite ? sprite->WorldSize() : engine::Vector2{1.0f, 1.0f};
    // The scale is the wanted size over the picture's own: a picture 2 units wide on a panel 0.5
    // wide is scaled by 0.25.
    panel.GetTransform().SetLocalScale({size.x / pictureSize.x, size.y / pictureSize.y, 1.0f});
    Picture(panel, sprite, order);
    return panel;
}

// A panel with a solid collider over the same rectangle. Both sides of `size` must be above zero,
// because the collider's size is found by dividing by the panel's scale.
void AddWall(const char* name, engine::Transform& box, const std::shared_ptr<const engine::Sprite>& sprite, engine::Vector2 center,
             engine::Vector2 size, float friction) {
    engine::Object& wall = Panel(name, box, sprite, center, size, kWallOrder);
    auto& collider = wall.AddComponent<engine::BoxCollider>();
    const engine::Vector3 scale = wall.GetTransform().LocalScale();
    // The object's scale applies to the collider too, so it is divided out here: a wall 0.5 wide
    // at scale 0.25 gets a collider 2 wide, which comes to 0.5 again in the box.
    collider.SetSize({size.x / scale.x, size.y / scale.y});
    collider.SetFriction(friction);
}

// Pairs each prefab with a transform: the box for the fruits, none for the merge effects, and the
// coins' play layer for the coins and their texts. That is why the coin layers must be built
// before the pool.
void AddPool(const DesignerData& data, engine::Transform& box, GameEventVector2* screenSizeChanged, const CoinLayers& coins) {
    std::vector<ObjectPoolElement> elements;
    // The bound is inclusive, so kind Eleven gets its element too.
    for (int kind = 0; kind <= static_cast<int>(FruitKind::Eleven); ++kind) {
        elements.push_back({FruitPrefab(static_cast<FruitKind>(kind), data.tuning, screenSizeChanged), &box});
    }
    elements.push_back({CloudPrefab(), nullptr});
    elements.push_back({SparklePrefab(), nullptr});
    elements.push_back({JuicePrefab(), nullptr});
    elements.push_back({CoinPrefab(), &coins.play->GetTransform()});
    elements.push_back({CoinTextPrefab(), &coins.play->GetTransform()});
    engine::GetScenes().CreateObject("ObjectPool").AddComponent<ObjectPool>(std::move(elements), data.tuning.poolInitialCount);
}

// Turns the designer's timeline rows into timed calls on GameManager, keeping the order of the
// rows. A row with an unknown name is logged and left out, and the others still run.
std::vector<TimelineController::Step> GameOverSteps(const DesignerData& data) {
    std::vector<TimelineController::Step> steps;
    for (const TimelineStepData& entry : data.gameoverTimeline) {
        void (GameManager::*action)() = nullptr;
        // The names must match exactly, case included: "flash" would leave the pointer null and
        // the row would be skipped.
        if (entry.step == "EndGame") action = &GameManager::EndGame;
        else if (entry.step == "TakeScreenshot") action = &GameManager::TakeScreenshot;
        else if (entry.step == "Flash") action = &GameManager::Flash;
        else if (entry.step == "OpenGameoverPopup") action = &GameManager::OpenGameoverPopup;
        if (action == nullptr) {
            engine::Log::Error("gameover_timeline.json: no step is called \"{0}\"; skipped", entry.step);
            continue;
        }
        steps.push_back({entry.at, entry.step, [action] {
                             // The controller is looked up when the step runs, because this list
                             // is made before GameManager is created. If there is none by then,
                             // the step does nothing.
                             if (GameManager* game = GameManager::Instance()) (game->*action)();
                         }});
    }
    return steps;
}

void BuildInGame(DesignerData& data) {
    engine::SceneManager& scenes = engine::GetScenes();
    const GameTuning& tuning = data.tuning;
    engine::GetTime().SetFixedDeltaTime(tuning.fixedStep);
    // May be null: then no reporter is added, and the fruits, the celebrations and the view framer
    // are handed the null as it is.
    GameEventVector2* screenSizeChanged = data.events.Get<GameEventVector2>("ScreenSizeChanged");

    AddManagers(data);
    if (screenSizeChanged) scenes.CreateObject("ScreenSize").AddComponent<ScreenSizeReporter>(*screenSizeChanged);

    const ViewFraming view = ViewFramer::FramingOfScreen(tuning);
    const engine::Screen& screen = engine::GetScreen();
    // A screen without height falls back to 9:16, which is 0.5625, instead of dividing by zero.
    // The casts keep the fraction, since 1080 / 1920 in whole numbers would be 0.
    const float aspect = screen.Height() > 0 ? static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) : 0.5625f;
    // The shaker moves the rig about its origin; the camera sits back from it, framing the field.
    engine::Object& cameraRig = scenes.CreateObject("CameraRig");
    auto& shaker = cameraRig.AddComponent<ObjectShaker>(ObjectShaker::Settings{});
    engine::Object& cameraObject = scenes.CreateObject("Main Camera", &cameraRig.GetTransform());
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetBackgroundColor({0.99f, 0.93f, 0.82f, 1.0f});

    engine::Object& background = scenes.CreateObject("Background");
    auto& backdrop = Picture(background, engine::LoadSpriteAsset("game/background.png", kBackgroundPixelsPerUnit), kBackgroundOrder);
    background.AddComponent<SideScenery>(engine::LoadSpriteAsset("game/background_side.png", kBackgroundPixelsPerUnit));

    engine::Object& boxObject = scenes.CreateObject("Box");
    engine::Transform& box = boxObject.GetTransform();
    const float halfWidth = tuning.boxHalfWidth;
    const float wall = tuning.wallThickness;
    const float height = tuning.boxTopY - tuning.floorY;
    // The middle of the inside: with the top at 3 and the floor at -5, the height is 8 and the
    // middle is -1.
    const float middleY = (tuning.boxTopY + tuning.floorY) * 0.5f;
    Panel("Inside", box, engine::LoadSpriteAsset("game/box/inside.png", kBoxPixelsPerUnit), {0.0f, middleY}, {2.0f * halfWidth, height}, kBoxInsideOrder);
    const auto wallSprite = engine::LoadSpriteAsset("game/box/wall.png", kBoxPixelsPerUnit);
    // Moving the centre out by half the thickness puts the inner face exactly on the half width:
    // for 3 and a wall of 0.5 the centre is -3.25, so the wall spans -3.5 to -3.
    AddWall("LeftWall", box, wallSprite, {-halfWidth - wall * 0.5f, middleY}, {wall, height}, tuning.fruitFriction);
    AddWall("RightWall", box, wallSprite, {halfWidth + wall * 0.5f, middleY}, {wall, height}, tuning.fruitFriction);
    // The floor runs under both walls, so no gap is left at the corners: a half width of 3 with
    // walls of 0.5 gives 7 units. Its upper face lies on floorY.
    AddWall("Floor", box, engine::LoadSpriteAsset("game/box/floor.png", kBoxPixelsPerUnit), {0.0f, tuning.floorY - wall * 0.5f},
            {2.0f * (halfWidth + wall), wall}, tuning.fruitFriction);

    engine::Object& dropline = Marker("Dropline", box, {0.0f, tuning.dropY});
    engine::Object& bottomLine = Marker("BottomLine", box, {0.0f, tuning.floorY});
    engine::Object& dropLeft = Marker("DropLeft", box, {-halfWidth, tuning.dropY});
    engine::Object& dropRight = Marker("DropRight", box, {halfWidth, tuning.dropY});
    // The two screenshot corners lie one wall thickness outside the box's inside, so the rectangle
    // between them takes in the walls and the floor.
    engine::Object& screenshotLD = Marker("ScreenshotLD", box, {-halfWidth - wall, tuning.floorY - wall});
    engine::Object& screenshotRU = Marker("ScreenshotRU", box, {halfWidth + wall, tuning.boxTopY + wall});

    engine::Object& deadlineObject = Marker("Deadline", box, {0.0f, tuning.deadlineY});
    // The region reaches from the deadline to the headroom above the drop height: with dropY 4 and
    // deadlineY 3 it is 4 + 2.5 - 3 = 3.5 tall.
    const float regionHeight = tuning.dropY + kDeadlineRegionHeadroom - tuning.deadlineY;
    auto& deadlineRegion = deadlineObject.AddComponent<engine::BoxCollider>();
    // A trigger reports the fruits without stopping them, so they can fall through it.
    deadlineRegion.SetIsTrigger(true);
    deadlineRegion.SetSize({2.0f * halfWidth, regionHeight});
    // A collider is centred on its offset, so raising it by half its height puts its lower edge on
    // the deadline.
    deadlineRegion.SetOffset({0.0f, regionHeight * 0.5f});
    auto& deadline = deadlineObject.AddComponent<Deadline>(deadlineObject.GetTransform());
    engine::Object& deadlinePicture = Panel("DeadlinePicture", box, engine::LoadSpriteAsset("game/deadline.png", kLinePixelsPerUnit), {0.0f, tuning.deadlineY},
                                            {2.0f * halfWidth, 0.12f}, kDeadlineOrder);
    // Panel adds a SpriteRenderer to what it makes, so the result can be dereferenced.
    auto& deadlineRenderer = *deadlinePicture.GetComponent<engine::SpriteRenderer>();
    // Starts invisible; WarningLine is given this renderer below.
    deadlineRenderer.SetColor(engine::Color::White().WithAlpha(0.0f));

    // Centred half its depth below the deadline, so its top edge meets the line: for a deadline at
    // 3 and a depth of 1 it covers 2 to 3.
    engine::Object& warningObject = Marker("WarningLine", box, {0.0f, tuning.deadlineY - tuning.warningDepth * 0.5f});
    auto& warningRegion = warningObject.AddComponent<engine::BoxCollider>();
    warningRegion.SetIsTrigger(true);
    warningRegion.SetSize({2.0f * halfWidth, tuning.warningDepth});
    warningObject.AddComponent<WarningLine>(deadlineRenderer);

    engine::Object& cat = Marker("Cat", box, {0.0f, tuning.dropY});
    engine::Object& catPicture = BuildCatPicture(cat, tuning);
    // A child of the cat, so the line moves along with it.
    engine::Object& aimLine = scenes.CreateObject("AimLine", &cat.GetTransform());
    auto& line = aimLine.AddComponent<DottedLine>(engine::LoadSpriteAsset("game/aim_line.png", kAimDotsPixelsPerUnit), kAimLineSegments, kAimLineOrder);

    // Half the height times the aspect is half the view's width: 8 x 0.5625 = 4.5 units.
    const Celebrations celebrations = BuildCelebrations(view.halfHeight * aspect, screenSizeChanged, data.texts.Table("game"));
    BuildScorePops();
    // Covers the whole view, above everything, see-through until the flash.
    engine::Object& flashObject = scenes.CreateObject("Flash");
    auto& flash = Picture(flashObject, engine::LoadSpriteAsset("game/effects/flash.png", kFlashPixelsPerUnit), kFlashOrder);
    flash.SetColor(engine::Color::White().WithAlpha(0.0f));
    // Comes after the camera, backdrop and flash because it takes pointers to them. Apply is
    // called here so that the framing does not wait for a change of screen size.
    scenes.CreateObject("ViewFramer").AddComponent<ViewFramer>(ViewFramer::Setup{&tuning, &camera, &backdrop, &flash, screenSizeChanged}).Apply();
    engine::Object& timelineObject = scenes.CreateObject("GameoverTimeline");
    auto& timeline = timelineObject.AddComponent<TimelineController>(GameOverSteps(data));
    // Kept inactive so that building the scene does not set off the game over steps; GameManager
    // gets the timeline in its setup.
    timelineObject.SetActive(false);

    const CoinLayers coinLayers = BuildCoinLayers();
    AddPool(data, box, screenSizeChanged, coinLayers);

    // Filled completely before GameManager is added, since the component is constructed from it.
    GameManager::Setup setup;
    setup.fruitSettings = &data.fruits;
    setup.dropline = &dropline.GetTransform();
    setup.deadline = &deadline;
    setup.bottomLine = &bottomLine.GetTransform();
    setup.cat = &cat.GetTransform();
    setup.line = &line;
    setup.dropLeft = &dropLeft.GetTransform();
    setup.dropRight = &dropRight.GetTransform();
    setup.screenshotLD = &screenshotLD.GetTransform();
    setup.screenshotRU = &screenshotRU.GetTransform();
    setup.fanfare01 = celebrations.fanfare01;
    setup.fanfare02 = celebrations.fanfare02;
    setup.fanfare03 = celebrations.fanfare03;
    setup.fireworks = celebrations.fireworks;
    setup.doges = celebrations.doges;
    setup.gameoverTimeline = &timeline;
    setup.shaker = &shaker;
    setup.flash = &flash;
    setup.score = data.variables.Get<VariableInt>("Score");
    setup.vibration = data.variables.Get<VariableBool>("Vibration");
    // Looked up under the same name as the one AddManagers gives to the coin shop.
    setup.coin = data.variables.Get<VariableInt>("Coin");
    setup.coinPrev = data.variables.Get<VariableInt>("CoinPrev");
    setup.cloudData = &data.cloudData;
    setup.reloadCooldown = tuning.reloadCooldown;
    // Clamped before the cast, so a tuning value out of range still gives a dealt kind: -1 becomes
    // 0, and anything too large becomes the last one.
    setup.firstNextFruit = static_cast<ObjectPoolKind>(std::clamp(tuning.firstNextFruit, 0, kDealtKindCount - 1));
    scenes.CreateObject("GameManager").AddComponent<GameManager>(setup);

    // Must follow the creation of GameManager, which BuildHud relies on. The InGame it returns is
    // what the coin payout is attached to.
    AddCoinPayout(coinLayers, BuildHud(data, &AdManager::BannerBand, catPicture.GetTransform()));
    // The higher of the two lines counts: with dropY 4 and boxTopY 3 the marker sits at 4.3.
    engine::Object& letterboxTop = Marker("LetterboxTop", box, {0.0f, std::max(tuning.dropY, tuning.boxTopY) + kLetterboxClearance});
    // Measured from the underside of the floor, not its surface: a floor at -5 with a thickness of
    // 0.5 puts the marker at -5.8.
    engine::Object& letterboxBottom = Marker("LetterboxBottom", box, {0.0f, tuning.floorY - wall - kLetterboxClearance});
    BuildLetterBox(letterboxTop.GetTransform(), letterboxBottom.GetTransform(), data.texts.Table("game"));
    BuildPopups(data);
}

}  // namespace

void RegisterInGameScene(engine::SceneManager& scenes, DesignerData& data) {
    scenes.RegisterScene(kInGameSceneName, [&data] { BuildInGame(data); });
}

}  // namespace orchard
