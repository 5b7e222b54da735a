#include "gameplay/Coin.h"

#include <cmath>
#include <numbers>

#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "gameplay/ObjectPool.h"

namespace orchard {

namespace {

// Straight down, in degrees: the burst leaves the merge point downwards, away from the counter.
constexpr float kDownwards = 270.0f;
// Closer than this the coin has no direction left to fly in.
constexpr float kNoDistance = 0.00001f;

}  // namespace

void Coin::SetTarget(engine::Vector2 target) {
    target_ = target;
    flying_ = true;
    StartTask(Co_Fly());
}

engine::Task Coin::Co_Fly() {
    // One frame where it was paid, so the coin shows there before it moves.
    co_await engine::NextFrame();
    engine::Random& random = engine::GetRandom();
    const float spread = random.Range(0.0f, settings_.angle);
    const float direction = (spread - settings_.angle * 0.5f + kDownwards) * std::numbers::pi_v<float> / 180.0f;
    const float speed = random.Range(settings_.creationForce, 1.5f * settings_.creationForce);
    const float pullRate = random.Range(settings_.additionalForce, 1.5f * settings_.additionalForce);
    engine::Vector2 launch{speed * std::cos(direction), speed * std::sin(direction)};
    engine::Vector2 pull;
    engine::Transform& transform = GetTransform();
    for (;; co_await engine::NextFrame()) {
        // The launch and the pull are steps a frame: a frame without game time is no step.
        const float delta = engine::GetTime().DeltaTime();
        if (delta <= 0.0f) continue;
        const engine::Vector3 at = transform.LocalPosition();
        const engine::Vector2 toTarget = target_ - at.XY();
        const float distance = toTarget.Length();
        const engine::Vector2 heading = distance > kNoDistance ? toTarget / distance : engine::Vector2{};
        engine::Vector2 step;
        if (distance > kFinalApproach) {
            pull += heading * pullRate * delta;
            step = pull + launch;
            launch = launch * kLaunchDamping;
        } else {
            step = heading * kFinalSpeed * delta;
        }
        transform.SetLocalPosition({at.x + step.x, at.y + step.y, at.z});
        if (distance < step.Length()) break;
    }
    EndFlight(true);
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Free(GetObject());
}

void Coin::EndFlight(bool arrived) {
    if (!flying_) return;
    flying_ = false;
    onFlightEnded_.Invoke(arrived);
    onFlightEnded_.RemoveAllListeners();
}

void Coin::OnDisable() {
    // Torn down with its scene, the coin has nobody left to tell; the balance was paid already.
    if (!GetObject().IsDestroyed()) EndFlight(false);
    flying_ = false;
    onFlightEnded_.RemoveAllListeners();
}

}  // namespace orchard
