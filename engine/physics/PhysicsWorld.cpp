#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WorldCallbacks.h"

namespace engine {

namespace {

// Enough for a full box of fruit, its walls and triggers; more only grows the storage.
constexpr std::size_t kExpectedColliders = 256;
constexpr std::size_t kExpectedBodies = 256;
// Half the side of the box a point query searches the broad phase with, in world units.
constexpr float kPointQueryExtent = 0.001f;

[[nodiscard]] bool IsQueried(const Collider& collider, std::uint32_t layerMask, QueryTriggers triggers) {
    return collider.IsInSimulation() && LayerMask::Contains(layerMask, collider.GetObject().Layer()) &&
           (triggers == QueryTriggers::Include || !collider.IsTrigger());
}

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, std::uint32_t layerMask, QueryTriggers triggers) : point_(point), layerMask_(layerMask), triggers_(triggers) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider& collider = ColliderOf(*fixture);
        if (IsQueried(collider, layerMask_, triggers_) && fixture->TestPoint(point_) &&
            (found_ == nullptr || collider.InstanceId() > found_->InstanceId())) {
            found_ = &collider;
        }
        return true;
    }

    [[nodiscard]] Collider* Found() const { return found_; }

private:
    b2Vec2 point_;
    std::uint32_t layerMask_;
    QueryTriggers triggers_;
    Collider* found_ = nullptr;
};

class NearestRayHit final : public b2RayCastCallback {
public:
    NearestRayHit(std::uint32_t layerMask, QueryTriggers triggers) : layerMask_(layerMask), triggers_(triggers) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider& collider = ColliderOf(*fixture);
        if (!IsQueried(collider, layerMask_, triggers_)) return -1.0f;
        hit_ = {.collider = &collider, .point = FromB2(point), .normal = FromB2(normal), .distance = 0.0f, .fraction = fraction};
        // Clipping the ray here leaves only nearer fixtures to report.
        return fraction;
    }

    /// The nearest hit so far; its distance is left to the caller, who knows the ray's length.
    [[nodiscard]] const RaycastHit& Hit() const { return hit_; }

private:
    std::uint32_t layerMask_;
    QueryTriggers triggers_;
    RaycastHit hit_;
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : colliders_(kExpectedColliders),
      bodies_(kExpectedBodies),
      callbacks_(std::make_unique<WorldCallbacks>(contacts_, layers_)),
      world_(std::make_unique<b2World>(ToB2(kDefaultGravity))) {
    bodiesToFollow_.reserve(kExpectedBodies);
    collidersToFollow_.reserve(kExpectedColliders);
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* collider : colliders_.Items()) collider->Forget();
    for (RigidBody* body : bodies_.Items()) body->Forget();
}

Vector2 PhysicsWorld::Gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 gravity) { world_->SetGravity(ToB2(gravity)); }

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (!layers_.Set(layerA, layerB, collide)) return;
    for (Collider* collider : colliders_.Items()) {
        const int layer = collider->GetObject().Layer();
        if (layer == layerA || layer == layerB) collider->Refilter();
    }
}

void PhysicsWorld::Step(float seconds) {
    if (!ORCHARD_CHECK(!contacts_.IsDispatching(), "Step the physics from the engine's fixed step, never from a contact or trigger callback.")) return;
    if (!ORCHARD_CHECK(seconds > 0.0f, "A physics step needs a positive number of seconds; check Time's fixed step.")) return;
    SyncFromTransforms();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    SyncToTransforms();
    contacts_.QueueStepEvents();
    contacts_.Dispatch();
}

void PhysicsWorld::SyncFromTransforms() {
    // Bodies first: a collider's placement is relative to its body's transform, not its Box2D pose.
    Follow(bodiesToFollow_);
    Follow(collidersToFollow_);
}

template <typename T>
void PhysicsWorld::Follow(std::vector<T*>& moved) {
    // In creation order: teleports and rebuilds decide the order of Box2D's new contacts.
    std::sort(moved.begin(), moved.end(), [](const T* a, const T* b) { return a->InstanceId() < b->InstanceId(); });
    // By index: following moves nothing, but a move it made would be taken in this pass.
    for (std::size_t i = 0; i < moved.size(); ++i) moved[i]->SyncFromTransform();
    moved.clear();
}

void PhysicsWorld::SyncToTransforms() {
    for (RigidBody* body : bodies_.Items()) body->SyncToTransform();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float maxDistance, std::uint32_t layerMask,
                                                QueryTriggers triggers) const {
    if (!ORCHARD_CHECK(maxDistance >= 0.0f, "A ray's length is a distance in world units, 0 or more.")) return std::nullopt;
    const float length = direction.Length();
    const Vector2 unit = length > 0.0f ? direction / length : Vector2{};
    // A touch on a collider is a ray that starts inside it: it hits where it starts.
    if (Collider* inside = OverlapPoint(origin, layerMask, triggers)) {
        return RaycastHit{.collider = inside, .point = origin, .normal = -unit, .distance = 0.0f, .fraction = 0.0f};
    }
    const float castLength = std::min(maxDistance, kLongestRay);
    if (length == 0.0f || castLength == 0.0f) return std::nullopt;
    NearestRayHit nearest(layerMask, triggers);
    world_->RayCast(&nearest, ToB2(origin), ToB2(origin + unit * castLength));
    if (nearest.Hit().collider == nullptr) return std::nullopt;
    RaycastHit hit = nearest.Hit();
    hit.distance = hit.fraction * castLength;
    return hit;
}

Collider* PhysicsWorld::OverlapPoint(Vector2 point, std::uint32_t layerMask, QueryTriggers triggers) const {
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    box.lowerBound = p - b2Vec2(kPointQueryExtent, kPointQueryExtent);
    box.upperBound = p + b2Vec2(kPointQueryExtent, kPointQueryExtent);
    PointQuery query(p, layerMask, triggers);
    world_->QueryAABB(&query, box);
    return query.Found();
}

}  // namespace engine
