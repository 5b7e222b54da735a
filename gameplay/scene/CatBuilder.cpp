#include "gameplay/scene/CatBuilder.h"

#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/CatIdle.h"
#include "gameplay/GameTuning.h"
#include "gameplay/scene/FruitPrefab.h"

namespace orchard {

namespace {

// The parts are drawn on one square of this many units (tools/art/make_cat_art.py), which spans
// one unit of the cat picture before the tuning's size.
constexpr float kArtSide = 256.0f;
constexpr engine::Vector2 kTailRoot{182.0f, 214.0f};
constexpr engine::Vector2 kNeck{128.0f, 150.0f};
// Nearer parts draw over farther ones: the tail behind the body, the eyes on the head.
constexpr float kTailDepth = 0.002f;
constexpr float kHeadDepth = -0.001f;
constexpr float kEyesDepth = -0.001f;

/// A point of the art square (y down) as a picture's pivot, a fraction from its lower-left.
engine::Vector2 PivotAt(engine::Vector2 art) { return {art.x / kArtSide, 1.0f - art.y / kArtSide}; }

/// Where that point lies from the square's centre, in picture units.
engine::Vector2 OffsetOf(engine::Vector2 art) {
    const engine::Vector2 pivot = PivotAt(art);
    return {pivot.x - 0.5f, pivot.y - 0.5f};
}

std::shared_ptr<const engine::Sprite> CatSprite(const char* file, engine::Vector2 pivot = {0.5f, 0.5f}) {
    return engine::LoadSpriteAsset(file, kArtSide, pivot);
}

engine::SpriteRenderer& AddPart(engine::Object& object, std::shared_ptr<const engine::Sprite> sprite) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(kCatOrder);
    return renderer;
}

engine::Object& Child(const char* name, engine::Object& parent, engine::Vector2 position, float depth) {
    engine::Object& child = engine::GetScenes().CreateObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition({position.x, position.y, depth});
    return child;
}

}  // namespace

engine::Object& BuildCatPicture(engine::Object& cat, const GameTuning& tuning) {
    // The body is the cat picture itself; the other parts hang from it, so the whole cat scales
    // and moves as one.
    engine::Object& picture = Child("CatPicture", cat, {0.0f, tuning.catY - tuning.dropY}, -1.0f);
    picture.GetTransform().SetLocalScale({tuning.catSize, tuning.catSize, 1.0f});
    AddPart(picture, CatSprite("game/cat/cat_body.png"));

    engine::Object& tail = Child("CatTail", picture, OffsetOf(kTailRoot), kTailDepth);
    AddPart(tail, CatSprite("game/cat/cat_tail.png", PivotAt(kTailRoot)));
    engine::Object& head = Child("CatHead", picture, OffsetOf(kNeck), kHeadDepth);
    AddPart(head, CatSprite("game/cat/cat_head.png", PivotAt(kNeck)));
    engine::Object& eyes = Child("CatEyes", head, {-OffsetOf(kNeck).x, -OffsetOf(kNeck).y}, kEyesDepth);

    CatIdle::Parts parts;
    parts.head = &head.GetTransform();
    parts.eyesOpen = CatSprite("game/cat/cat_eyes_open.png");
    parts.eyesShut = CatSprite("game/cat/cat_eyes_shut.png");
    parts.eyes = &AddPart(eyes, parts.eyesOpen);
    parts.tail = &tail.GetTransform();
    cat.AddComponent<CatIdle>(std::move(parts));
    return picture;
}

}  // namespace orchard
