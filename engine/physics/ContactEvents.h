#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/core/InstanceRegistry.h"

class b2Contact;

namespace engine {

class Collider;
class Component;

/// Turns Box2D's "began touching" and "stopped touching" into enter, stay and exit callbacks
/// for both sides of each contact.
///
/// Box2D forbids changing the world inside its callbacks, so they only mark pairs of colliders
/// here; after the step every pair is reported once per side. A pair is judged by its state before
/// and after the whole step, so a fixture rebuilt during the step (its scale changed) does not
/// part and meet again. Queued events name colliders by instance id and pairs by serial number, so
/// a collider that an earlier callback disabled, deactivated or destroyed is skipped safely.
///
/// A side that heard enter is owed exactly one exit: when the pair parts, or at once when the
/// other collider leaves the simulation.
class ContactEvents {
public:
    /// `colliders` must outlive this; events are delivered to the colliders found there.
    explicit ContactEvents(const InstanceRegistry<Collider>& colliders);

    /// Box2D side, inside a step: two fixtures began touching.
    void OnBeginTouch(b2Contact& contact);
    /// Box2D side: two fixtures stopped touching, inside a step or while a fixture is destroyed.
    void OnEndTouch(b2Contact& contact);
    /// Right after a step: queues enter for pairs that began touching, stay for pairs that touched
    /// before and still do, exit for pairs that parted.
    void QueueStepEvents();
    /// Ends every pair of `collider`: the other side of each hears exit, and so does the collider's
    /// own side with `includeOwnSide`. Call before the fixture goes, then `Dispatch`.
    void EndContactsOf(const Collider& collider, bool includeOwnSide);
    /// Delivers the exits of ended pairs, then the step's events. Re-entrant: called from inside a
    /// callback it delivers only the new exits, and the running dispatch goes on afterwards.
    void Dispatch();
    /// True while callbacks are being delivered.
    [[nodiscard]] bool IsDispatching() const { return dispatching_; }

private:
    enum class Phase : std::uint8_t { Enter, Stay, Exit };

    struct Pair {
        int lowId = 0;
        int highId = 0;
        // 0 marks a pair that is being removed.
        std::uint32_t serial = 0;
        // Valid while touching.
        b2Contact* contact = nullptr;
        // The high side's velocity minus the low side's when the touch began, before Box2D solved it.
        Vector2 approachVelocity;
        bool trigger = false;
        bool touching = false;
        // Enter was queued; later steps report stay.
        bool reported = false;
        // Each side that heard enter is owed an exit.
        bool lowEntered = false;
        bool highEntered = false;
    };

    struct SideEvent {
        Phase phase = Phase::Enter;
        bool trigger = false;
        int ownId = 0;
        int otherId = 0;
        // Enter and stay are delivered only while this pair lives.
        std::uint32_t pairSerial = 0;
        int pointCount = 0;
        std::array<Vector2, 2> points{};
        Vector2 normal;
        Vector2 relativeVelocity;
    };

    [[nodiscard]] std::vector<Pair>::iterator SlotOf(int low, int high);
    [[nodiscard]] Pair* FindPair(int idA, int idB);
    Pair& FindOrAddPair(int idA, int idB);
    void QueueSides(const Pair& pair, Phase phase);
    [[nodiscard]] static SideEvent SideOf(Phase phase, bool trigger, int ownId, int otherId);
    void RemoveEndedPairs();
    void Deliver(const SideEvent& event);
    static void Call(Component& component, const SideEvent& event, Collider& own, Collider& other);

    const InstanceRegistry<Collider>& colliders_;
    std::vector<Pair> pairs_;
    std::vector<SideEvent> stepEvents_;
    std::vector<SideEvent> exitsNow_;
    std::size_t stepRead_ = 0;
    std::size_t exitsRead_ = 0;
    std::uint32_t nextSerial_ = 1;
    bool dispatching_ = false;
};

}  // namespace engine
