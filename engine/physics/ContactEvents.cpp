#include "engine/physics/ContactEvents.h"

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

}  // namespace

ContactEvents::ContactEvents() {
    pairs_.reserve(kExpectedPairs);
    stepEvents_.reserve(2 * kExpectedPairs);
    exitsNow_.reserve(kExpectedPairs);
}

void ContactEvents::OnBeginTouch(b2Contact& contact) {
    b2Fixture& fixtureA = *contact.GetFixtureA();
    b2Fixture& fixtureB = *contact.GetFixtureB();
    Collider& colliderA = ColliderOf(fixtureA);
    Pair& pair = FindOrAddPair(colliderA, ColliderOf(fixtureB));
    pair.geometry.Touch(contact, pair.low == &colliderA);
    pair.trigger = fixtureA.IsSensor() || fixtureB.IsSensor();
    pair.relativeVelocity = pair.geometry.HighMinusLowVelocity();
}

void ContactEvents::OnEndTouch(b2Contact& contact) {
    Pair* pair = FindPair(ColliderOf(*contact.GetFixtureA()).InstanceId(), ColliderOf(*contact.GetFixtureB()).InstanceId());
    // Pairs ended by a collider leaving the simulation are gone before Box2D destroys the contact.
    if (pair == nullptr || !pair->geometry.Holds(contact)) return;
    // A callback rebuilt a shape: the callbacks still to come in this dispatch read the step's geometry.
    if (dispatching_) pair->geometry.Settle();
    pair->geometry.Part();
}

void ContactEvents::QueueStepEvents() {
    for (std::uint32_t index = 0; index < pairs_.size(); ++index) {
        Pair& pair = pairs_[index];
        if (pair.geometry.IsTouching()) {
            if (pair.reported) {
                QueueStays(index, pair);
                continue;
            }
            pair.reported = true;
            pair.geometry.Expire();
            stepEvents_.push_back({index, Phase::Enter, true});
            stepEvents_.push_back({index, Phase::Enter, false});
            continue;
        }
        if (pair.lowEntered) stepEvents_.push_back({index, Phase::Exit, true});
        if (pair.highEntered) stepEvents_.push_back({index, Phase::Exit, false});
        pair.ended = true;
    }
}

void ContactEvents::QueueStays(std::uint32_t index, Pair& pair) {
    const PhysicsHooks stay = HooksOf(pair.trigger ? PhysicsHook::TriggerStay : PhysicsHook::CollisionStay);
    const bool lowHears = pair.lowEntered && (pair.low->GetObject().HandledPhysicsHooks() & stay) != 0;
    const bool highHears = pair.highEntered && (pair.high->GetObject().HandledPhysicsHooks() & stay) != 0;
    if (!lowHears && !highHears) return;
    if (!pair.trigger) {
        pair.geometry.Expire();
        pair.relativeVelocity = pair.geometry.HighMinusLowVelocity();
    }
    if (lowHears) stepEvents_.push_back({index, Phase::Stay, true});
    if (highHears) stepEvents_.push_back({index, Phase::Stay, false});
}

void ContactEvents::EndContactsOf(const Collider& collider, bool includeOwnSide) {
    for (std::uint32_t index = 0; index < pairs_.size(); ++index) {
        Pair& pair = pairs_[index];
        if (pair.ended || (pair.low != &collider && pair.high != &collider)) continue;
        const bool ownIsLow = pair.low == &collider;
        if (ownIsLow ? pair.highEntered : pair.lowEntered) exitsNow_.push_back({index, Phase::Exit, !ownIsLow});
        if (includeOwnSide && (ownIsLow ? pair.lowEntered : pair.highEntered)) exitsNow_.push_back({index, Phase::Exit, ownIsLow});
        // The callback that took the collider away may still read this contact's geometry.
        if (dispatching_) pair.geometry.Settle();
        pair.geometry.Part();
        pair.ended = true;
    }
}

void ContactEvents::Dispatch() {
    const bool outermost = !dispatching_;
    dispatching_ = true;
    // Exits first, and also from inside a running dispatch: whoever switched a collider off finds
    // its partners told by the time that call returns. Copied out: a callback may queue more,
    // which can move the storage.
    while (exitsRead_ < exitsNow_.size()) Deliver(exitsNow_[exitsRead_++]);
    if (!outermost) return;
    while (stepRead_ < stepEvents_.size()) Deliver(stepEvents_[stepRead_++]);
    stepEvents_.clear();
    exitsNow_.clear();
    stepRead_ = 0;
    exitsRead_ = 0;
    std::erase_if(pairs_, [](const Pair& pair) { return pair.ended; });
    dispatching_ = false;
}

void ContactEvents::Deliver(SideEvent event) {
    Pair& pair = pairs_[event.pair];
    Collider& own = event.ownIsLow ? *pair.low : *pair.high;
    Collider& other = event.ownIsLow ? *pair.high : *pair.low;
    const auto hears = [&] { return own.IsInSimulation() && other.IsInWorld(); };
    if (event.phase == Phase::Exit) {
        if (!hears()) return;
    } else {
        // Every way out of the simulation ends the pair first, except destroying, which marks the
        // object at once and takes it out only at the end of the frame.
        if (pair.ended || own.GetObject().IsDestroyed() || other.GetObject().IsDestroyed()) return;
        bool& entered = event.ownIsLow ? pair.lowEntered : pair.highEntered;
        if (event.phase == Phase::Enter) entered = true;
        if (!entered) return;
    }
    const PhysicsHook hook = HookOf(pair.trigger, event.phase);
    const PhysicsHooks bit = HooksOf(hook);
    const Object& object = own.GetObject();
    if ((object.HandledPhysicsHooks() & bit) == 0) return;
    const bool exit = event.phase == Phase::Exit;
    const Collision collision(other, own, exit ? nullptr : &pair.geometry, event.ownIsLow,
                              exit ? Vector2{} : event.ownIsLow ? pair.relativeVelocity : -pair.relativeVelocity);
    // By index, asking both sides again before each call: a callback may add components, or
    // disable, deactivate or destroy either side.
    const std::vector<Component*>& handlers = object.PhysicsHandlers();
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        if (i > 0 && !hears()) return;
        Component& component = *handlers[i];
        if ((ComponentHooks::PhysicsHooksOf(component) & bit) != 0 && component.IsActiveAndEnabled()) Call(component, hook, other, collision);
    }
}

PhysicsHook ContactEvents::HookOf(bool trigger, Phase phase) {
    switch (phase) {
        case Phase::Enter: return trigger ? PhysicsHook::TriggerEnter : PhysicsHook::CollisionEnter;
        case Phase::Stay: return trigger ? PhysicsHook::TriggerStay : PhysicsHook::CollisionStay;
        case Phase::Exit: return trigger ? PhysicsHook::TriggerExit : PhysicsHook::CollisionExit;
    }
    return PhysicsHook::End;
}

void ContactEvents::Call(Component& component, PhysicsHook hook, Collider& other, const Collision& collision) {
    switch (hook) {
        case PhysicsHook::CollisionEnter: ComponentHooks::CollisionEnter(component, collision); return;
        case PhysicsHook::CollisionStay: ComponentHooks::CollisionStay(component, collision); return;
        case PhysicsHook::CollisionExit: ComponentHooks::CollisionExit(component, collision); return;
        case PhysicsHook::TriggerEnter: ComponentHooks::TriggerEnter(component, other); return;
        case PhysicsHook::TriggerStay: ComponentHooks::TriggerStay(component, other); return;
        case PhysicsHook::TriggerExit: ComponentHooks::TriggerExit(component, other); return;
        case PhysicsHook::End: return;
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
    return at != pairs_.end() && at->lowId == low && at->highId == high && !at->ended ? &*at : nullptr;
}

ContactEvents::Pair& ContactEvents::FindOrAddPair(Collider& a, Collider& b) {
    const bool aIsLow = a.InstanceId() < b.InstanceId();
    Pair fresh;
    fresh.low = aIsLow ? &a : &b;
    fresh.high = aIsLow ? &b : &a;
    fresh.lowId = fresh.low->InstanceId();
    fresh.highId = fresh.high->InstanceId();
    const auto at = SlotOf(fresh.lowId, fresh.highId);
    if (at == pairs_.end() || at->lowId != fresh.lowId || at->highId != fresh.highId) return *pairs_.insert(at, fresh);
    // Ended pairs are gone once a dispatch is over and touches begin only in a step, so an ended
    // pair found here can only be a leftover: it starts afresh.
    if (at->ended) *at = fresh;
    return *at;
}

}  // namespace engine
