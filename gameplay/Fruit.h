#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceRegistry.h"
#include "engine/core/Random.h"
#include "gameplay/FruitKind.h"
#include "gameplay/FruitSettings.h"
#include "gameplay/FruitState.h"

namespace engine {
class CircleCollider;
class RigidBody;
class SpriteRenderer;
class Task;
}  // namespace engine

namespace orchard {

class FruitShader;
class GameEventVector2;

/// The body of every fruit: a circle under physics sized from its kind, with a body picture, a
/// face that reacts to what happens to it, a red blink over the deadline, and the merge with a
/// fruit of its own kind. Fruits come from the object pool and keep their kind for life; all
/// state that must start fresh is set when the object is enabled.
class Fruit : public engine::Component {
public:
    /// Factor from a kind's `Radius` to the fruit's scale (and so to its physical radius).
    static constexpr float kWeight = 0.61f;
    static constexpr float kNoMergeDelay = 0.1f;
    static constexpr float kDeadlineDelay = 0.5f;
    static constexpr float kIdleDelay = 30.0f;
    static constexpr float kIdleDelay2 = 0.2f;
    static constexpr float kOverlineDelay = 1.0f;
    static constexpr float kCollisionDelay = 1.0f;
    static constexpr float kScaleCooldown = 0.2f;
    /// Drawing depths of fruits count up from 0 and start over here.
    static constexpr float kDepthWrap = 1000.0f;

    /// The other objects of a fruit that the fruit drives.
    struct Parts {
        engine::RigidBody* rigid = nullptr;
        engine::CircleCollider* collider = nullptr;
        engine::SpriteRenderer* body = nullptr;
        engine::SpriteRenderer* face = nullptr;
        /// Shown only while the glasses skin is equipped.
        engine::SpriteRenderer* glasses = nullptr;
        /// Worry over the face, shown only while the fruit sits over the deadline.
        engine::SpriteRenderer* sweat = nullptr;
        /// The colour effects of the fruit's pictures.
        std::vector<FruitShader*> fruitShaders;
        GameEventVector2* screenSizeChangedEvent = nullptr;
        /// The body's spin damping times its world radius (`GameTuning::fruitRollingResistance`),
        /// so a small fruit stops rolling as soon, in its own widths, as a large one.
        float rollingResistance = 0.0f;
    };

    Fruit(FruitKind kind, Parts parts);

    // The registry of fruits in play, shared by all fruits.
    /// Every enabled fruit, in the order they were enabled.
    [[nodiscard]] static const std::vector<Fruit*>& ActivatedFruits() { return activatedFruits_; }
    /// The fruit whose object has that instance id, or nullptr.
    [[nodiscard]] static Fruit* Find(int objectId) { return fruits_.Find(objectId); }
    [[nodiscard]] static float UniqueZ() { return uniqueZ_; }
    static void SetUniqueZ(float z) { uniqueZ_ = z; }
    /// The catalogue's points for a merge of `kind`.
    [[nodiscard]] static std::int32_t GetScore(FruitKind kind);
    /// The scale of a fruit of `kind`: its `Radius` times the weight.
    [[nodiscard]] static float ComputeScale(FruitKind kind);
    /// Starts the depth counter again, forgets the active fruits and returns every active pooled
    /// object to the pool.
    static void Clear();
    /// Whether `fruit` is the game controller's most recently dropped fruit.
    [[nodiscard]] static bool IsFallingFruit(const Fruit* fruit);

    [[nodiscard]] FruitKind Kind() const { return kind_; }
    [[nodiscard]] const FruitData* Data() const { return data_; }
    void SetData(const FruitData* data) { data_ = data; }
    [[nodiscard]] engine::RigidBody& Rigid() const { return *parts_.rigid; }
    [[nodiscard]] engine::CircleCollider& Collider() const { return *parts_.collider; }
    [[nodiscard]] bool NoMergeFlag() const { return noMergeFlag_; }
    void SetNoMergeFlag(bool flag) { noMergeFlag_ = flag; }
    [[nodiscard]] bool CombineFlag() const { return combineFlag_; }
    [[nodiscard]] bool DeadlineFlag() const { return deadlineFlag_; }
    /// Set while the fruit has sat over the deadline for a while; it then wears the sweat over
    /// its face.
    void SetDeadlineFlag(bool flag);
    [[nodiscard]] FruitState State() const { return currentState_; }
    /// Stores the state and shows its face, restarting the state's timer where it has one.
    void SetState(FruitState state);
    [[nodiscard]] float ComputeScale() const { return ComputeScale(kind_); }
    /// Keeps the fruit from merging for its first `kNoMergeDelay` seconds of game time.
    void DelayMerge();
    /// Lets the body picture grow in from a fifth of its size, on unscaled time.
    void DoScaleEffect();
    /// Launches `count` coins from a screen point to the HUD's counter: one at once, then one
    /// every `CoinPayout::kCoinInterval` of game time while the fruit stays in play.
    void LaunchCoins(int count, engine::Vector2 screenPoint);
    /// Brightens the fruit's pictures towards white by `color`'s channels.
    void SetAdditionalColor(engine::Color color);
    /// Fades the fruit's pictures.
    void SetAlpha(float alpha);
    /// Hands every picture's colour effect to its renderer again.
    void UpdateShader();
    [[nodiscard]] engine::SpriteRenderer& Body() const { return *parts_.body; }
    [[nodiscard]] engine::SpriteRenderer& Face() const { return *parts_.face; }

    // The last chance, on unscaled time: the game is paused throughout.
    /// Turns the fruit white over `duration` seconds, calling `interrupt` once `interruptSecond` have
    /// passed, then shrinks it to the smallest kind's size and calls `callback` with it.
    void Degeneration(float duration, std::function<void(Fruit&)> callback, std::function<void()> interrupt, float interruptSecond);
    /// Fades the fruit in from invisible over a second, then calls `callback`.
    void FadeIn(std::function<void()> callback);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    struct ObjectId {
        [[nodiscard]] int operator()(const Fruit& fruit) const { return fruit.GetObject().InstanceId(); }
    };

    void ApplyScale();
    void ApplySkin(std::int32_t skin);
    void OnSkinChanged(std::int32_t skin);
    void OnScreenSizeChanged(engine::Vector2 size);
    void ShowFaceOfState();
    void ShowFace(const std::shared_ptr<const engine::Sprite>& picture);
    /// The sweat shows on the face of a fruit in danger, and on no other face.
    void ShowSweatIfInDanger();
    [[nodiscard]] const FruitSkinData* EquippedSkin() const;
    /// The registered fruit behind a contact, or nullptr when the other body is not a fruit.
    [[nodiscard]] static Fruit* FruitOf(const engine::Collision& collision);
    void TryMerge(Fruit& other, const engine::Collision& collision);
    /// Two of a kind, neither merging already nor held back.
    [[nodiscard]] static bool CanCombine(const Fruit& a, const Fruit& b);
    /// For two fruits that can combine.
    static void Combine(Fruit& a, Fruit& b, engine::Vector2 point);

    engine::Task Co_Face();
    engine::Task Co_Tint();
    engine::Task Co_PopIn();
    engine::Task Co_NoMerge();
    engine::Task Co_Coin(int count, engine::Vector2 screenPoint);
    engine::Task Co_Degeneration();
    engine::Task Co_Shrink();
    engine::Task Co_FadeIn();

    static inline std::vector<Fruit*> activatedFruits_;
    static inline engine::InstanceRegistry<Fruit, ObjectId> fruits_{128};
    static inline float uniqueZ_ = 0.0f;

    FruitKind kind_;
    Parts parts_;
    const FruitData* data_ = nullptr;
    FruitState currentState_ = FruitState::Idle;
    float deadlineTick_ = 0.0f;
    float idleTick_ = 0.0f;
    float idleTick2_ = 0.0f;
    float overlineTick_ = 0.0f;
    float collisionTick_ = 0.0f;
    bool noMergeFlag_ = false;
    bool combineFlag_ = false;
    bool deadlineFlag_ = false;
    bool toRed_ = true;
    bool isEyesClosed_ = false;
    /// Where in the wait before a blink each fruit starts, so fruits do not blink together;
    /// seeded per fruit, so the deal of the game's own random numbers stays the same.
    engine::Random blinkPhase_;
    float degenDuration_ = 0.0f;
    float interruptSecond_ = 0.0f;
    std::function<void(Fruit&)> degenCallback_;
    std::function<void()> interrupt_;
    std::function<void()> fadeInCallback_;
};

}  // namespace orchard
