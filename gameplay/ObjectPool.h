#pragma once

#include <array>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/Singleton.h"
#include "gameplay/ObjectPoolKind.h"

namespace orchard {

/// One pooled kind: the recipe of its objects, and where they are placed.
struct ObjectPoolElement {
    engine::Prefab Template;
    /// Clones go under this transform; at the top level of the scene when it is null.
    engine::Transform* Parent = nullptr;
};

/// Keeps inactive copies of every object that play makes in numbers (fruits, merge effects,
/// coins, coin texts), hands one out on request and takes it back when it is done, so that
/// after start-up nothing of that sort is created or destroyed. Free lists are first in, first
/// out: the object free longest is reused first. The pool owns every object it made for the
/// life of the scene.
class ObjectPool : public engine::Singleton<ObjectPool, engine::SingletonLifetime::Scene> {
public:
    /// `objects` is indexed by pool kind; each kind starts with `initialCount` clones.
    ObjectPool(std::vector<ObjectPoolElement> objects, int initialCount);

    /// An active object of `kind` (0 to 15); its own enable behaviour has run when this returns.
    /// nullptr for a kind the pool has no element for, or when cloning fails.
    engine::Object* Allocate(int kind);
    engine::Object* Allocate(ObjectPoolKind kind) { return Allocate(static_cast<int>(kind)); }
    /// Takes the object back and makes it inactive; an object without a `PoolObject`, or of a kind
    /// without a free list, is left as it is. Each object must be freed once per allocation.
    void Free(engine::Object& object);
    /// Takes back every active pooled object in the scene.
    void FreeAll();

    /// The free objects of `kind`, front first (for tests and tools).
    [[nodiscard]] const std::vector<engine::Object*>& FreeList(int kind) const;

protected:
    void OnSingletonAwake() override;

private:
    struct FreeListSlot {
        bool exists = false;
        std::vector<engine::Object*> objects;
    };

    FreeListSlot& CreateFreeList(int kind);
    engine::Object* Clone(int kind);
    [[nodiscard]] bool IsKnownKind(int kind) const { return kind >= 0 && kind < static_cast<int>(objects_.size()); }

    std::vector<ObjectPoolElement> objects_;
    int initialCount_;
    std::vector<FreeListSlot> pool_;
};

}  // namespace orchard
