/*
 * Moves objects between one free list per kind and the scene. An object in use is in no list; the
 * kind stored on its marker component is what leads it back to the right one. Lists are filled
 * when the singleton wakes, and a list that runs dry grows by one clone at a time, so a kind's
 * total settles at the most that were out at once.
 */
#include "gameplay/ObjectPool.h"

#include "engine/core/Assert.h"
#include "framework/Extension.h"
#include "gameplay/PoolObject.h"

namespace orchard {

namespace {
// Room for the most objects of one kind that play has at once, so free lists never grow in play.
constexpr std::size_t kExpectedPerKind = 64;
}  // namespace

// `pool_` takes its size from the member `objects_`, which is declared, and so initialised, before
// it; the parameter has been moved from by then.
ObjectPool::ObjectPool(std::vector<ObjectPoolElement> objects, int initialCount)
    : objects_(std::move(objects)), initialCount_(initialCount), pool_(objects_.size()) {}

void ObjectPool::OnSingletonAwake() {
    for (int kind = 0; kind < static_cast<int>(objects_.size()); ++kind) CreateFreeList(kind);
}

ObjectPool::FreeListSlot& ObjectPool::CreateFreeList(int kind) {
    FreeListSlot& slot = pool_[static_cast<std::size_t>(kind)];
    slot.objects.reserve(kExpectedPerKind);
    for (int i = 0; i < initialCount_; ++i) {
        // A failed clone is skipped, so a list may start shorter than `initialCount_` but never
        // holds null.
        if (engine::Object* clone = Clone(kind)) slot.objects.push_back(clone);
    }
    slot.exists = true;
    return slot;
}

engine::Object* ObjectPool::Clone(int kind) {
    const ObjectPoolElement& element = objects_[static_cast<std::size_t>(kind)];
    engine::Object* clone = engine::Instantiate(element.Template, element.Parent);
    if (clone == nullptr) return nullptr;
    clone->SetName(std::string(NameOf(static_cast<ObjectPoolKind>(kind))));
    auto* marker = clone->GetComponent<PoolObject>();
    if (marker == nullptr) marker = &clone->AddComponent<PoolObject>();
    marker->SetKind(kind);
    clone->SetActive(false);
    return clone;
}

engine::Object* ObjectPool::Allocate(int kind) {
    if (!ORCHARD_CHECK(IsKnownKind(kind), "Allocate only kinds the pool has an element for (0 to 15).")) return nullptr;
    FreeListSlot& slot = pool_[static_cast<std::size_t>(kind)];
    FreeListSlot& list = slot.exists ? slot : CreateFreeList(kind);
    // The new clone passes through the list only to be popped again just below; it stays there for
    // reuse once it is freed.
    if (list.objects.empty()) {
        if (engine::Object* clone = Clone(kind)) list.objects.push_back(clone);
    }
    if (list.objects.empty()) return nullptr;
    engine::Object* object = PopFront(list.objects);
    object->SetActive(true);
    return object;
}

void ObjectPool::Free(engine::Object& object) {
    const auto* marker = object.GetComponent<PoolObject>();
    // The marker accepts any number as its kind, so it is checked before it serves as an index.
    if (marker == nullptr || !IsKnownKind(marker->Kind())) return;
    FreeListSlot& slot = pool_[static_cast<std::size_t>(marker->Kind())];
    if (!slot.exists) return;
    slot.objects.push_back(&object);
    object.SetActive(false);
}

void ObjectPool::FreeAll() {
    // Gathered first, so that nothing set off by switching objects off can disturb the walk over
    // the scene's objects. Inactive ones are passed over, since an object already in its free list
    // would be listed twice.
    std::vector<PoolObject*> active;
    for (engine::Object* object : engine::GetScenes().Objects()) {
        if (!object->ActiveInHierarchy()) continue;
        if (auto* marker = object->GetComponent<PoolObject>()) active.push_back(marker);
    }
    for (PoolObject* marker : active) Free(marker->GetObject());
}

const std::vector<engine::Object*>& ObjectPool::FreeList(int kind) const {
    // Static, so the reference returned for an unknown kind stays valid after the call.
    static const std::vector<engine::Object*> kNone;
    return IsKnownKind(kind) ? pool_[static_cast<std::size_t>(kind)].objects : kNone;
}

}  // namespace orchard
