/*
 * Runs a fruit's life between being enabled and disabled: its size, skin, face, blinking, deadline
 * tint and contacts. Enabling resets the state, registers the fruit in the shared lists and starts
 * two endless tasks, one for the face and one for the tint; disabling undoes the registrations and
 * stops the tasks. State changes pick the face at once, and the face task later times them out
 * back to idle. Physics contacts look up the other fruit in the registry and lead to a merge
 * attempt.
 */
#include "gameplay/Fruit.h"

#include "engine/Services.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "framework/GameEvents.h"
#include "framework/Variables.h"
#include "gameplay/FruitShader.h"
#include "gameplay/GameManager.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/PhysicsLayers.h"

namespace orchard {

namespace {

// With a wrap at 1000, this step allows about a million enables before depths repeat.
constexpr float kDepthStep = 0.001f;
constexpr float kPopInStart = 0.2f;
constexpr std::size_t kExpectedFruits = 128;
constexpr int kGlassesSkin = 1;

// Null while there is no game manager, so every caller needs a fallback.
FruitSettings* Catalogue() {
    const GameManager* game = GameManager::Instance();
    return game ? &game->GetFruitSettings() : nullptr;
}

}  // namespace

// The list is shared by all fruits, so only a reserve that finds too little capacity allocates;
// later fruits leave it as it is.
Fruit::Fruit(FruitKind kind, Parts parts) : kind_(kind), parts_(parts) { activatedFruits_.reserve(kExpectedFruits); }

std::int32_t Fruit::GetScore(FruitKind kind) {
    const FruitSettings* catalogue = Catalogue();
    return catalogue ? catalogue->DataOf(kind).Score : 0;
}

// A kind with a Radius of 2 gets a scale of 1.22. Without a catalogue the result is that of a
// radius of 1, which keeps the division in ApplyScale valid.
float Fruit::ComputeScale(FruitKind kind) {
    const FruitSettings* catalogue = Catalogue();
    return catalogue ? catalogue->DataOf(kind).Radius * kWeight : kWeight;
}

// Only the ordered list is emptied here; the id registry loses a fruit when its OnDisable runs.
// Don't call this while iterating over ActivatedFruits().
void Fruit::Clear() {
    uniqueZ_ = 0.0f;
    activatedFruits_.clear();
    if (ObjectPool* pool = ObjectPool::Instance()) pool->FreeAll();
}

bool Fruit::IsFallingFruit(const Fruit* fruit) {
    const GameManager* game = GameManager::Instance();
    // The null test matters: without it a null `fruit` would count as falling whenever no fruit
    // is.
    return game && game->FallingFruit() != nullptr && game->FallingFruit() == fruit;
}

void Fruit::Awake() { blinkPhase_.SetSeed(static_cast<std::uint64_t>(InstanceId())); }

void Fruit::OnEnable() {
    // The kind never changes, so the data is looked up once and survives later trips through the
    // pool.
    if (data_ == nullptr) {
        if (const FruitSettings* catalogue = Catalogue()) data_ = &catalogue->DataOf(kind_);
    }
    ApplyScale();
    activatedFruits_.push_back(this);
    // Each enabled fruit gets its own depth, so overlapping fruits have a settled drawing order.
    // The first one after Clear() lies at 0.001.
    uniqueZ_ += kDepthStep;
    if (uniqueZ_ >= kDepthWrap) uniqueZ_ = 0.0f;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, position.y, uniqueZ_});
    fruits_.Add(*this);

    // A fruit from the pool would otherwise keep the face it had when it went back, such as the
    // frightened face of a game that ended; every fruit starts at rest.
    currentState_ = FruitState::Idle;
    idleTick2_ = overlineTick_ = collisionTick_ = 0.0f;
    // A fruit joins the box at any point of the wait before a blink, so a box of fruits blinks
    // one here, one there, and a new fruit may blink soon after it lands.
    idleTick_ = blinkPhase_.Range(0.0f, kIdleDelay);
    isEyesClosed_ = false;
    // The current skin is applied by hand because the listener only hears later changes. OnDisable
    // must remove the same listener, or the next enable would add it a second time.
    if (const FruitSettings* catalogue = Catalogue(); catalogue && catalogue->CurrentSkin()) {
        ApplySkin(catalogue->CurrentSkin()->Value());
        catalogue->CurrentSkin()->OnValueChanged().AddListener<&Fruit::OnSkinChanged>(this);
    } else {
        ApplySkin(0);
    }
    combineFlag_ = false;
    if (parts_.screenSizeChangedEvent) parts_.screenSizeChangedEvent->AddListener<&Fruit::OnScreenSizeChanged>(this);
    SetDeadlineFlag(false);
    parts_.body->SetColor(engine::Color::White());
    // Disabling can stop the pop-in halfway, so the picture's scale is restored before a new one
    // starts.
    parts_.body->GetTransform().SetLocalScale({1.0f, 1.0f, 0.0f});
    DoScaleEffect();
    // Black adds nothing, which clears the white that a finished Degeneration leaves behind; the
    // alpha below likewise undoes an unfinished fade.
    SetAdditionalColor({0.0f, 0.0f, 0.0f, 1.0f});
    SetAlpha(1.0f);
    StartTask(Co_Tint());
    StartTask(Co_Face());
}

void Fruit::OnDisable() {
    std::erase(activatedFruits_, this);
    // The face and tint tasks loop forever and end only here.
    StopAllTasks();
    fruits_.Remove(*this);
    if (const FruitSettings* catalogue = Catalogue(); catalogue && catalogue->CurrentSkin()) {
        catalogue->CurrentSkin()->OnValueChanged().RemoveListener<&Fruit::OnSkinChanged>(this);
    }
    if (parts_.screenSizeChangedEvent) parts_.screenSizeChangedEvent->RemoveListener<&Fruit::OnScreenSizeChanged>(this);
    // A fruit waiting in the pool draws nothing; letting go of its pictures lets a skin that is
    // no longer equipped leave memory. It takes the equipped skin's again when enabled.
    parts_.body->SetSprite(nullptr);
    // Body and face are used unchecked and must be set; glasses and sweat are optional.
    parts_.face->SetSprite(nullptr);
    for (engine::SpriteRenderer* overlay : {parts_.glasses, parts_.sweat}) {
        if (overlay) overlay->SetSprite(nullptr);
    }
}

// Also undoes the shrink of a fruit that left through Degeneration. The collider's radius is 1 in
// local units, so the scale alone sets the physical size. Damping falls as size grows: a
// resistance of 0.61 gives 1 at scale 0.61 and 0.5 at scale 1.22.
void Fruit::ApplyScale() {
    const float scale = ComputeScale();
    GetTransform().SetLocalScale({scale, scale, 0.0f});
    parts_.collider->SetRadius(1.0f);
    parts_.rigid->SetAngularDamping(parts_.rollingResistance / scale);
}

void Fruit::OnScreenSizeChanged(engine::Vector2) { ApplyScale(); }

const FruitSkinData* Fruit::EquippedSkin() const {
    FruitSettings* catalogue = Catalogue();
    return catalogue ? catalogue->Look(kind_) : nullptr;
}

// `skin` decides only whether the glasses show; the pictures come from the catalogue's equipped
// look. Without a look the body and face keep their sprites, while the overlays lose theirs.
void Fruit::ApplySkin(std::int32_t skin) {
    const FruitSkinData* pictures = EquippedSkin();
    if (pictures) parts_.body->SetSprite(pictures->Sprite);
    ShowFaceOfState();
    if (parts_.glasses) {
        parts_.glasses->SetSprite(pictures ? pictures->Glasses : nullptr);
        parts_.glasses->GetObject().SetActive(skin == kGlassesSkin);
    }
    if (parts_.sweat) parts_.sweat->SetSprite(pictures ? pictures->Sweat : nullptr);
    UpdateShader();
}

void Fruit::OnSkinChanged(std::int32_t skin) { ApplySkin(skin); }

// Unlike SetState, this leaves the timers alone. OnEnable relies on that: it picks a random blink
// phase before applying the skin, and SetState(Idle) would set it back to 0.
void Fruit::ShowFaceOfState() {
    const FruitSkinData* pictures = EquippedSkin();
    if (pictures == nullptr) return;
    switch (currentState_) {
        case FruitState::Idle: ShowFace(pictures->Animation01); break;
        case FruitState::Collision: ShowFace(pictures->Animation03); break;
        case FruitState::Deadline:
        case FruitState::Died: ShowFace(pictures->Animation04); break;
    }
    // Switched off and on, so whatever plays on the face starts over.
    engine::Object& face = parts_.face->GetObject();
    face.SetActive(false);
    face.SetActive(true);
}

void Fruit::ShowFace(const std::shared_ptr<const engine::Sprite>& picture) { parts_.face->SetSprite(picture); }

void Fruit::SetDeadlineFlag(bool flag) {
    deadlineFlag_ = flag;
    ShowSweatIfInDanger();
}

void Fruit::ShowSweatIfInDanger() {
    if (parts_.sweat == nullptr) return;
    // The worry is drawn for the face of the falling, held and ended fruit, which it turns from
    // curious to frightened; over the bumped face its brows would clash with that face's own.
    const bool overCuriousFace = currentState_ == FruitState::Deadline || currentState_ == FruitState::Died;
    parts_.sweat->GetObject().SetActive(deadlineFlag_ && overCuriousFace);
}

// Returning to Idle restarts the full 30 second wait for a blink, and repeating Deadline holds its
// face for another second.
void Fruit::SetState(FruitState state) {
    currentState_ = state;
    const FruitSkinData* pictures = EquippedSkin();
    switch (state) {
        case FruitState::Idle:
            if (pictures) ShowFace(pictures->Animation01);
            idleTick_ = 0.0f;
            idleTick2_ = 0.0f;
            break;
        case FruitState::Deadline:
            if (pictures) ShowFace(pictures->Animation04);
            overlineTick_ = 0.0f;
            break;
        case FruitState::Collision:
            if (pictures) ShowFace(pictures->Animation03);
            break;
        case FruitState::Died:
            if (pictures) ShowFace(pictures->Animation04);
            break;
    }
    // Has to follow the change of state, because the sweat depends on both the state and the
    // deadline flag.
    ShowSweatIfInDanger();
}

void Fruit::DelayMerge() {
    noMergeFlag_ = true;
    StartTask(Co_NoMerge());
}

void Fruit::DoScaleEffect() { StartTask(Co_PopIn()); }

void Fruit::SetAdditionalColor(engine::Color color) {
    for (FruitShader* shader : parts_.fruitShaders) {
        shader->SetColor(color);
        shader->UpdateShader();
    }
}

void Fruit::SetAlpha(float alpha) {
    for (FruitShader* shader : parts_.fruitShaders) {
        shader->SetAlpha(alpha);
        shader->UpdateShader();
    }
}

void Fruit::UpdateShader() {
    for (FruitShader* shader : parts_.fruitShaders) shader->UpdateShader();
}

// Collision and Deadline each fall back to Idle after a second of game time, and Died stays until
// another call changes it. The look is fetched again each frame, so a newly equipped skin is used
// at the next blink.
engine::Task Fruit::Co_Face() {
    for (;;) {
        const float delta = engine::GetTime().DeltaTime();
        const FruitSkinData* pictures = EquippedSkin();
        switch (currentState_) {
            case FruitState::Collision:
                collisionTick_ += delta;
                if (collisionTick_ > kCollisionDelay) {
                    collisionTick_ = 0.0f;
                    SetState(FruitState::Idle);
                }
                break;
            case FruitState::Deadline:
                overlineTick_ += delta;
                if (overlineTick_ > kOverlineDelay) {
                    overlineTick_ = 0.0f;
                    SetState(FruitState::Idle);
                }
                break;
            case FruitState::Idle:
                if (!isEyesClosed_) {
                    // A fruit enabled with a phase of 22 closes its eyes after about 8 seconds,
                    // then opens them 0.2 seconds later.
                    idleTick_ += delta;
                    if (idleTick_ > kIdleDelay) {
                        idleTick_ = 0.0f;
                        if (pictures) ShowFace(pictures->Animation02);
                        isEyesClosed_ = true;
                    }
                } else {
                    idleTick2_ += delta;
                    if (idleTick2_ > kIdleDelay2) {
                        idleTick2_ = 0.0f;
                        if (pictures) ShowFace(pictures->Animation01);
                        isEyesClosed_ = false;
                    }
                }
                break;
            case FruitState::Died:
                break;
        }
        co_await engine::NextFrame();
    }
}

engine::Task Fruit::Co_Tint() {
    for (;;) {
        engine::SpriteRenderer& body = *parts_.body;
        if (!deadlineFlag_) {
            // Only the colour goes back to white; the alpha the body already has is kept.
            body.SetColor(engine::Color::White().WithAlpha(body.GetColor().a));
        } else {
            // Flipping before the colour is worked out keeps t at 1 or below. The blink is
            // seamless, since one half ends at full red and the other begins there.
            if (deadlineTick_ > kDeadlineDelay) {
                deadlineTick_ = 0.0f;
                toRed_ = !toRed_;
            }
            const float t = deadlineTick_ / kDeadlineDelay;
            // At 0.25 of the 0.5 seconds t is 0.5, so green and blue are both 0.5 in either
            // direction.
            body.SetColor(toRed_ ? engine::Color{1.0f, 1.0f - t, 1.0f - t, 1.0f} : engine::Color{1.0f, t, t, 1.0f});
            deadlineTick_ += engine::GetTime().DeltaTime();
        }
        co_await engine::NextFrame();
    }
}

engine::Task Fruit::Co_PopIn() {
    engine::Transform& body = parts_.body->GetTransform();
    float elapsed = 0.0f;
    while (elapsed <= kScaleCooldown) {
        // Halfway, at 0.1 seconds, the factor is 0.2 + 0.8 * 0.5 = 0.6. Only the picture grows;
        // the collider has its full size from the start.
        const float factor = kPopInStart + (1.0f - kPopInStart) * elapsed / kScaleCooldown;
        body.SetLocalScale({factor, factor, 0.0f});
        co_await engine::NextFrame();
        elapsed += engine::GetTime().UnscaledDeltaTime();
    }
    // The last frame rarely lands exactly on the end, so the full size is set outright.
    body.SetLocalScale({1.0f, 1.0f, 0.0f});
}

engine::Task Fruit::Co_NoMerge() {
    float elapsed = 0.0f;
    while (elapsed < kNoMergeDelay) {
        co_await engine::NextFrame();
        elapsed += engine::GetTime().DeltaTime();
    }
    noMergeFlag_ = false;
}

Fruit* Fruit::FruitOf(const engine::Collision& collision) {
    const engine::Object& other = collision.GetObject();
    // The layer test spares walls and other bodies the lookup. A fruit that is no longer enabled
    // is not in the registry and gives null too.
    return other.Layer() == kFruitLayer ? Find(other.InstanceId()) : nullptr;
}

void Fruit::OnCollisionEnter(const engine::Collision& collision) {
    // Comes before the test for a fruit, because touching the floor or a wall counts as landing as
    // well. IsFallingFruit is true only when the manager exists, so the instance needs no check.
    if (IsFallingFruit(this)) GameManager::Instance()->LandFallingFruit();
    Fruit* other = FruitOf(collision);
    if (other == nullptr) return;
    if (IsFallingFruit(this) || IsFallingFruit(other)) SetState(FruitState::Collision);
    TryMerge(*other, collision);
}

// Tries again for as long as the contact lasts, so two fruits that met while one was held back by
// DelayMerge can still merge once the hold ends.
void Fruit::OnCollisionStay(const engine::Collision& collision) {
    if (Fruit* other = FruitOf(collision)) TryMerge(*other, collision);
}

void Fruit::TryMerge(Fruit& other, const engine::Collision& collision) {
    // Both fruits hear the contact; the one with the smaller id acts. The point is asked for last:
    // working it out costs, and most fruits touch fruits of other kinds.
    if (InstanceId() >= other.InstanceId() || !CanCombine(*this, other) || collision.Points().empty()) return;
    // The test above has ruled out an empty list, so the first point exists. For ids 12 and 15
    // only fruit 12 gets here, which keeps one contact from merging twice.
    Combine(*this, other, collision.Points()[0]);
}

}  // namespace orchard
