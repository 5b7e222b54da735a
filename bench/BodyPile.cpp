/*
 * Measures the engine against plain Box2D on a pile of 1,000 circles, apart from the game's own
 * scene. The setup is taken once from the designer data; the comparison registers a scene whose
 * builder reads that setup, and each round reloads it so the pile starts in the same place. Timing
 * is left to CompareWithRawBox2d, which calls back here through the plan's startRound.
 */
#include "bench/BodyPile.h"

#include "bench/Failure.h"
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "gameplay/DesignerData.h"
#include "gameplay/Fruit.h"
#include "tests/common/TemporaryFolder.h"

namespace orchard::bench {

namespace {

constexpr const char* kSceneName = "BodyPile";
constexpr int kColumns = 40;
constexpr int kRows = 25;
// Wider than the largest of the four fruit, so the rows start apart and fall onto each other.
constexpr float kSpacing = 1.3f;
constexpr float kWallThickness = 1.0f;
// 34.5 units: 25 rows of 1.3 plus 2 to spare, so the top row, centred at 31.85, starts below the
// rim of the side walls.
constexpr float kWallHeight = kRows * kSpacing + 2.0f;
constexpr float kInsideWidth = kColumns * kSpacing;
// One second of falling before a round is timed: the rows have met and the pile is settling.
constexpr int kFallFrames = 60;

void AddWall(const BodyPileSetup& setup, engine::Vector2 center, engine::Vector2 size) {
    engine::Object& wall = engine::GetScenes().CreateObject("Wall");
    wall.GetTransform().SetLocalPosition({center.x, center.y, 0.0f});
    auto& collider = wall.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    collider.SetFriction(setup.friction);
}

// Places the body in a grid filled row by row from the bottom left. Index 41 is row 1, column 1: x
// is 1.5 * 1.3 - 26 = -24.05 and y is 1.95.
void AddBody(const BodyPileSetup& setup, int index) {
    const int row = index / kColumns;
    const int column = index % kColumns;
    engine::Object& object = engine::GetScenes().CreateObject("Body");
    object.GetTransform().SetLocalPosition({(static_cast<float>(column) + 0.5f) * kSpacing - 0.5f * kInsideWidth,
                                            (static_cast<float>(row) + 0.5f) * kSpacing, 0.0f});
    object.AddComponent<engine::RigidBody>();
    auto& collider = object.AddComponent<engine::CircleCollider>();
    // Adding the row shifts the four sizes by one place per row, so direct neighbours across and
    // up never take the same radius slot.
    collider.SetRadius(setup.radii[static_cast<std::size_t>(column + row) % setup.radii.size()]);
    collider.SetFriction(setup.friction);
    collider.SetBounciness(setup.bounciness);
    collider.SetDensity(setup.density);
}

void BuildPile(const BodyPileSetup& setup) {
    engine::GetTime().SetFixedDeltaTime(setup.fixedStep);
    const float halfWidth = 0.5f * kInsideWidth;
    // The floor's top face lies at y = 0, and it is 54 wide so that it also runs under both side
    // walls, whose inner faces stand at x = -26 and 26.
    AddWall(setup, {0.0f, -0.5f * kWallThickness}, {kInsideWidth + 2.0f * kWallThickness, kWallThickness});
    AddWall(setup, {-halfWidth - 0.5f * kWallThickness, 0.5f * kWallHeight}, {kWallThickness, kWallHeight});
    AddWall(setup, {halfWidth + 0.5f * kWallThickness, 0.5f * kWallHeight}, {kWallThickness, kWallHeight});
    for (int i = 0; i < kColumns * kRows; ++i) AddBody(setup, i);
}

}  // namespace

BodyPileSetup BodyPileSetupOf(const DesignerData& data) {
    BodyPileSetup setup{.friction = data.tuning.fruitFriction,
                        .bounciness = data.tuning.fruitBounciness,
                        .density = data.tuning.fruitDensity,
                        .fixedStep = data.tuning.fixedStep};
    for (std::size_t kind = 0; kind < setup.radii.size(); ++kind) {
        setup.radii[kind] = data.fruits.DataOf(static_cast<FruitKind>(kind)).Radius * Fruit::kWeight;
    }
    return setup;
}

Box2dComparison CompareBodyPileWithRawBox2d(const BodyPileSetup& setup) {
    // Declared before the engine so that it is destroyed after it: the data folder lasts as long
    // as the engine that uses it.
    const testing::TemporaryFolder dataFolder;
    engine::EngineOptions options;
    options.headless = true;
    options.dataFolder = dataFolder.Path();
    engine::Engine engine(options);
    if (!engine.Ok()) throw Failure("the engine did not start");
    engine.SetDrawing(false);
    engine.GetScenes().RegisterScene(kSceneName, [&setup] { BuildPile(setup); });
    const ComparisonPlan plan{.rounds = 9, .framesPerRound = 60, .startRound = [&engine] {
                                  engine.GetScenes().LoadScene(kSceneName);
                                  for (int i = 0; i < kFallFrames; ++i) engine.Frame();
                              }};
    return CompareWithRawBox2d(engine, plan);
}

}  // namespace orchard::bench
