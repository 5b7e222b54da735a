#include "engine/physics/ContactEvents.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

namespace {

// Enough for a box full of fruit touching each other and the walls; more only grows the storage.
constexpr std::size_t kExpectedPairs = 512;

[[nodiscard]] std::pair<int, int> Ordered(int a, int b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

[[nodiscard]] Vector2 VelocityOf(const b2Fixture& fixture) { return FromB2(fixture.GetBody()->GetLinearVelocity()); }

}  // namespace

ContactEvents::ContactEvents(const InstanceRegistry<Collider>& colliders) : colliders_(colliders) {
    pairs_.reserve(kExpectedPairs);
    stepEvents_.reserve(2 * kExpectedPairs);
    exitsNow_.reserve(kExpectedPairs);
}

void ContactEvents::OnBeginTouch(b2Contact& contact) {
    b2Fixture& fixtureA = *contact.GetFixtureA();
    b2Fixture& fixtureB = *contact.GetFixtureB();
    const int idA = ColliderOf(fixtureA).InstanceId();
    const int idB = ColliderOf(fixtureB).InstanceId();
    Pair& pair = FindOrAddPair(idA, idB);
    pair.contact = &contact;
    pair.touching = true;
    pair.trigger = fixtureA.IsSensor() || fixtureB.IsSensor();
    const Vector2 bMinusA = VelocityOf(fixtureB) - VelocityOf(fixtureA);
    pair.approachVelocity = idA == pair.lowId ? bMinusA : -bMinusA;
}

void ContactEvents::OnEndTouch(b2Contact& contact) {
    Pair* pair = FindPair(ColliderOf(*contact.GetFixtureA()).InstanceId(), ColliderOf(*contact.GetFixtureB()).InstanceId());
    // Pairs ended by a collider leaving the simulation are gone before Box2D destroys the contact.
    if (pair == nullptr || pair->contact != &contact) return;
    pair->touching = false;
    pair->contact = nullptr;
}

void ContactEvents::QueueStepEvents() {
    for (Pair& pair : pairs_) {
        if (pair.touching) {
            QueueSides(pair, pair.reported ? Phase::Stay : Phase::Enter);
            pair.reported = true;
            continue;
        }
        if (pair.lowEntered) stepEvents_.push_back(SideOf(Phase::Exit, pair.trigger, pair.lowId, pair.highId));
        if (pair.highEntered) stepEvents_.push_back(SideOf(Phase::Exit, pair.trigger, pair.highId, pair.lowId));
        pair.serial = 0;
    }
    RemoveEndedPairs();
}

void ContactEvents::QueueSides(const Pair& pair, Phase phase) {
    SideEvent low = SideOf(phase, pair.trigger, pair.lowId, pair.highId);
    SideEvent high = SideOf(phase, pair.trigger, pair.highId, pair.lowId);
    low.pairSerial = high.pairSerial = pair.serial;
    if (!pair.trigger) {
        b2Contact& contact = *pair.contact;
        b2Fixture& fixtureA = *contact.GetFixtureA();
        b2Fixture& fixtureB = *contact.GetFixtureB();
        const bool lowIsA = ColliderOf(fixtureA).InstanceId() == pair.lowId;
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B.
        const Vector2 lowToHigh = lowIsA ? FromB2(manifold.normal) : -FromB2(manifold.normal);
        const Vector2 highMinusLow = phase == Phase::Enter ? pair.approachVelocity
                                                           : (VelocityOf(fixtureB) - VelocityOf(fixtureA)) * (lowIsA ? 1.0f : -1.0f);
        low.pointCount = high.pointCount = contact.GetManifold()->pointCount;
        for (std::size_t i = 0; i < static_cast<std::size_t>(low.pointCount); ++i) {
            low.points[i] = high.points[i] = FromB2(manifold.points[i]);
        }
        low.normal = -lowToHigh;
        high.normal = lowToHigh;
        low.relativeVelocity = highMinusLow;
        high.relativeVelocity = -highMinusLow;
    }
    stepEvents_.push_back(low);
    stepEvents_.push_back(high);
}

ContactEvents::SideEvent ContactEvents::SideOf(Phase phase, bool trigger, int ownId, int otherId) {
    SideEvent event;
    event.phase = phase;
    event.trigger = trigger;
    event.ownId = ownId;
    event.otherId = otherId;
    return event;
}

void ContactEvents::EndContactsOf(const Collider& collider, bool includeOwnSide) {
    const int id = collider.InstanceId();
    bool ended = false;
    for (Pair& pair : pairs_) {
        if (pair.lowId != id && pair.highId != id) continue;
        const bool ownIsLow = pair.lowId == id;
        const int otherId = ownIsLow ? pair.highId : pair.lowId;
        if (ownIsLow ? pair.highEntered : pair.lowEntered) exitsNow_.push_back(SideOf(Phase::Exit, pair.trigger, otherId, id));
        if (includeOwnSide && (ownIsLow ? pair.lowEntered : pair.highEntered)) exitsNow_.push_back(SideOf(Phase::Exit, pair.trigger, id, otherId));
        pair.serial = 0;
        ended = true;
    }
    if (ended) RemoveEndedPairs();
}

void ContactEvents::Dispatch() {
    const bool outermost = !dispatching_;
    dispatching_ = true;
    // Exits first, and also from inside a running dispatch: whoever switched a collider off finds
    // its partners told by the time that call returns.
    while (exitsRead_ < exitsNow_.size()) {
        // Copied out: a callback may queue more, which can move the storage.
        const SideEvent exit = exitsNow_[exitsRead_++];
        Deliver(exit);
    }
    if (!outermost) return;
    while (stepRead_ < stepEvents_.size()) {
        const SideEvent event = stepEvents_[stepRead_++];
        Deliver(event);
    }
    stepEvents_.clear();
    exitsNow_.clear();
    stepRead_ = 0;
    exitsRead_ = 0;
    dispatching_ = false;
}

void ContactEvents::Deliver(const SideEvent& event) {
    Collider* own = colliders_.Find(event.ownId);
    Collider* other = colliders_.Find(event.otherId);
    if (own == nullptr || other == nullptr || !own->IsInSimulation()) return;
    if (event.phase != Phase::Exit) {
        Pair* pair = FindPair(event.ownId, event.otherId);
        if (pair == nullptr || pair->serial != event.pairSerial || !other->IsInSimulation()) return;
        bool& entered = pair->lowId == event.ownId ? pair->lowEntered : pair->highEntered;
        if (event.phase == Phase::Enter) entered = true;
        if (!entered) return;
    }
    // By index, looking both colliders up again before each call: a callback may add components,
    // or disable, deactivate or destroy either side.
    for (std::size_t i = 0;; ++i) {
        own = colliders_.Find(event.ownId);
        other = colliders_.Find(event.otherId);
        if (own == nullptr || other == nullptr || !own->IsInSimulation()) return;
        const auto& components = own->GetObject().Components();
        if (i >= components.size()) return;
        Component& component = *components[i];
        if (component.IsActiveAndEnabled()) Call(component, event, *own, *other);
    }
}

void ContactEvents::Call(Component& component, const SideEvent& event, Collider& own, Collider& other) {
    if (event.trigger) {
        switch (event.phase) {
            case Phase::Enter: ComponentHooks::TriggerEnter(component, other); return;
            case Phase::Stay: ComponentHooks::TriggerStay(component, other); return;
            case Phase::Exit: ComponentHooks::TriggerExit(component, other); return;
        }
        return;
    }
    Collision collision;
    collision.collider = &other;
    collision.otherCollider = &own;
    collision.points = event.points;
    collision.pointCount = event.pointCount;
    collision.normal = event.normal;
    collision.relativeVelocity = event.relativeVelocity;
    switch (event.phase) {
        case Phase::Enter: ComponentHooks::CollisionEnter(component, collision); return;
        case Phase::Stay: ComponentHooks::CollisionStay(component, collision); return;
        case Phase::Exit: ComponentHooks::CollisionExit(component, collision); return;
    }
}

std::vector<ContactEvents::Pair>::iterator ContactEvents::SlotOf(int low, int high) {
    return std::lower_bound(pairs_.begin(), pairs_.end(), std::pair{low, high}, [](const Pair& pair, const std::pair<int, int>& key) {
        return pair.lowId != key.first ? pair.lowId < key.first : pair.highId < key.second;
    });
}

ContactEvents::Pair* ContactEvents::FindPair(int idA, int idB) {
    const auto [low, high] = Ordered(idA, idB);
    const auto at = SlotOf(low, high);
    return at != pairs_.end() && at->lowId == low && at->highId == high && at->serial != 0 ? &*at : nullptr;
}

ContactEvents::Pair& ContactEvents::FindOrAddPair(int idA, int idB) {
    const auto [low, high] = Ordered(idA, idB);
    const auto at = SlotOf(low, high);
    if (at != pairs_.end() && at->lowId == low && at->highId == high) return *at;
    Pair pair;
    pair.lowId = low;
    pair.highId = high;
    pair.serial = nextSerial_++;
    // Serial 0 means "removed"; skip it should the counter ever wrap.
    if (nextSerial_ == 0) nextSerial_ = 1;
    return *pairs_.insert(at, pair);
}

void ContactEvents::RemoveEndedPairs() {
    std::erase_if(pairs_, [](const Pair& pair) { return pair.serial == 0; });
}

}  // namespace engine
