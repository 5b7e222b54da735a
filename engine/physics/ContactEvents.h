#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Hooks.h"
#include "engine/core/Vector.h"
#include "engine/physics/ContactGeometry.h"

class b2Contact;

namespace engine {

class Collider;
class Collision;
class Component;

/// Turns Box2D's "began touching" and "stopped touching" into enter, stay and exit callbacks
/// for both sides of each contact, delivered only to the components that override them.
///
/// Box2D forbids changing the world inside its callbacks, so they only mark pairs of colliders
/// here; after the step every pair is reported once per side. A pair is judged by its state before
/// and after the whole step, so a fixture rebuilt during the step (its scale changed) does not
/// part and meet again. Stay is queued only for a side whose object has a component that hears
/// it, so a resting pair nobody listens to costs a look at two masks per step.
///
/// Queued events name their pair by its place in the list: pairs are added only during a step
/// and removed only once a dispatch is over, so the place holds while events wait. Colliders are
/// named by pointer: their memory lasts until the end of the frame, and each is asked again
/// before every call whether it still takes part, so a callback may disable, deactivate, pool or
/// destroy either side. A side that heard enter is owed exactly one exit: when the pair parts, or
/// at once when the other collider leaves the simulation.
class ContactEvents {
public:
    ContactEvents();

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
        Collider* low = nullptr;
        Collider* high = nullptr;
        // Touching while it holds a contact.
        ContactGeometry geometry;
        // The high side's velocity minus the low side's: when the touch began, before Box2D
        // solved it, and after each step whose stay someone hears.
        Vector2 relativeVelocity;
        bool trigger = false;
        // Enter was queued; later steps report stay.
        bool reported = false;
        // Each side that heard enter is owed an exit.
        bool lowEntered = false;
        bool highEntered = false;
        // Parted or taken away: kept in place for the events that name it until the dispatch ends.
        bool ended = false;
    };

    struct SideEvent {
        std::uint32_t pair = 0;
        Phase phase = Phase::Enter;
        bool ownIsLow = true;
    };

    [[nodiscard]] std::vector<Pair>::iterator SlotOf(int low, int high);
    [[nodiscard]] Pair* FindPair(int idA, int idB);
    Pair& FindOrAddPair(Collider& a, Collider& b);
    void QueueStays(std::uint32_t index, Pair& pair);
    void Deliver(SideEvent event);
    [[nodiscard]] static PhysicsHook HookOf(bool trigger, Phase phase);
    static void Call(Component& component, PhysicsHook hook, Collider& other, const Collision& collision);

    std::vector<Pair> pairs_;
    std::vector<SideEvent> stepEvents_;
    std::vector<SideEvent> exitsNow_;
    std::size_t stepRead_ = 0;
    std::size_t exitsRead_ = 0;
    bool dispatching_ = false;
};

}  // namespace engine
