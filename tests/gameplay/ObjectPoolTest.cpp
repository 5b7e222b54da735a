/*
 * Exercises the object pool on a bare engine: the order of reuse, cloning on demand, the naming
 * and marking of clones, freeing everything at once, and objects the pool did not make. The
 * fixture builds a pool with one clone per kind made in advance, so a kind's free list starts with
 * a single object. The tests then move objects between those lists and active use, and judge the
 * result by the lists, the active flags and the number of objects with a given name.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/scene/Prefab.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/PoolObject.h"
#include "tests/common/EngineHarness.h"

using orchard::ObjectPoolKind;

namespace {

/// A pool of plain objects on a bare engine: one element per pool kind, each template an empty
/// object, except kind 3's, which brings a marker of a wrong kind of its own.
class ObjectPool : public ::testing::Test {
protected:
    // This template's marker says 9, yet its clones must report 3, so the pool has to overwrite a
    // marker that is already there.
    static constexpr int kTemplateWithMarker = 3;

    ObjectPool() : pool(MakePool(1)) {}
    // The body runs before the members are destroyed, so the objects go while the harness is still
    // alive.
    ~ObjectPool() override { harness.Scenes().DestroyAll(); }

    orchard::ObjectPool& MakePool(int initialCount) {
        std::vector<orchard::ObjectPoolElement> elements;
        parent = &harness.Scenes().CreateObject("Parent").GetTransform();
        for (int kind = 0; kind < orchard::kObjectPoolKindCount; ++kind) {
            // The kind is captured by value, so a template keeps its own number however late the
            // pool calls the factory.
            elements.push_back({engine::Prefab{"Template", [this, kind](engine::Transform* under) {
                                                   engine::Object& object = harness.Scenes().CreateObject("Template", under);
                                                   if (kind == kTemplateWithMarker) object.AddComponent<orchard::PoolObject>().SetKind(9);
                                                   return &object;
                                               }},
                                kind == 0 ? parent : nullptr});
        }
        return harness.Spawn<orchard::ObjectPool>("Pool", std::move(elements), initialCount);
    }

    [[nodiscard]] int ObjectsNamed(const std::string& name) {
        const std::vector<engine::Object*> objects = harness.Scenes().Objects();
        // Counts free and active objects alike, which makes it a measure of how many clones exist.
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [&](const engine::Object* object) { return object->Name() == name; }));
    }

    orchard::testing::EngineHarness harness;
    // Must be declared before the pool: MakePool assigns it while the pool member is being
    // initialised, and a later declaration would reset it to nullptr afterwards.
    engine::Transform* parent = nullptr;
    orchard::ObjectPool& pool;
};

TEST_F(ObjectPool, ReusesTheObjectFreeLongestFirst) {
    engine::Object* a = pool.Allocate(ObjectPoolKind::Fruit2);
    // The list held one object, so this second call has to clone.
    engine::Object* b = pool.Allocate(ObjectPoolKind::Fruit2);
    ASSERT_NE(a, b);
    pool.Free(*a);
    pool.Free(*b);
    // The object freed first comes back first; a last-in, first-out list would return b here.
    EXPECT_EQ(pool.Allocate(ObjectPoolKind::Fruit2), a);
    EXPECT_EQ(pool.Allocate(ObjectPoolKind::Fruit2), b);
}

TEST_F(ObjectPool, ClonesOnlyWhenItsFreeListRunsEmpty) {
    EXPECT_EQ(ObjectsNamed("Fruit1"), 1);
    std::vector<engine::Object*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(pool.Allocate(ObjectPoolKind::Fruit1));
    // One object was ready, so three allocations add two clones. After all three are freed, the
    // next three allocations must add none.
    EXPECT_EQ(ObjectsNamed("Fruit1"), 3);
    for (engine::Object* object : taken) pool.Free(*object);
    for (int i = 0; i < 3; ++i) {
        engine::Object* again = pool.Allocate(ObjectPoolKind::Fruit1);
        // Only membership is checked here, as the order of reuse has its own test.
        EXPECT_NE(std::find(taken.begin(), taken.end(), again), taken.end());
    }
    EXPECT_EQ(ObjectsNamed("Fruit1"), 3);
}

TEST_F(ObjectPool, ClonesAreNamedAfterTheirKindAndMarkedWithIt) {
    // Indexed by kind number, so the order must follow the pool kinds and there must be a name for
    // each.
    const char* names[] = {"Fruit1", "Fruit2", "Fruit3", "Fruit4", "Fruit5", "Fruit6", "Fruit7", "Fruit8",
                           "Fruit9", "Fruit10", "Fruit11", "CloudEffect", "Particle", "Particle2", "Coin", "CoinText"};
    for (int kind = 0; kind < orchard::kObjectPoolKindCount; ++kind) {
        SCOPED_TRACE(names[kind]);
        ASSERT_EQ(pool.FreeList(kind).size(), 1u);
        const engine::Object& free = *pool.FreeList(kind).front();
        EXPECT_FALSE(free.ActiveSelf());
        EXPECT_EQ(free.Name(), names[kind]);
        const auto* marker = free.GetComponent<orchard::PoolObject>();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->Kind(), kind);

        engine::Object* taken = pool.Allocate(kind);
        EXPECT_TRUE(taken->ActiveSelf());
        // Only kind 0 was given a parent by the fixture; the other kinds are allocated at the root
        // of the scene.
        EXPECT_EQ(taken->GetTransform().Parent(), kind == 0 ? parent : nullptr);
    }
}

TEST_F(ObjectPool, FreeAllReturnsEveryActiveObjectAndLeavesInactiveOnesAlone) {
    engine::Object* fruit = pool.Allocate(ObjectPoolKind::Fruit5);
    engine::Object* coin = pool.Allocate(ObjectPoolKind::Coin);
    engine::Object* cloud = pool.Allocate(ObjectPoolKind::CloudEffect);
    engine::Object* hidden = pool.Allocate(ObjectPoolKind::Coin);
    // Switched off without being freed, so it is neither active nor in a free list. FreeAll must
    // pass it over, which is why the Coin list below holds just the other coin.
    hidden->SetActive(false);

    pool.FreeAll();

    EXPECT_FALSE(fruit->ActiveSelf());
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_FALSE(cloud->ActiveSelf());
    EXPECT_EQ(pool.FreeList(static_cast<int>(ObjectPoolKind::Fruit5)), std::vector<engine::Object*>{fruit});
    EXPECT_EQ(pool.FreeList(static_cast<int>(ObjectPoolKind::Coin)), std::vector<engine::Object*>{coin});
    EXPECT_EQ(pool.FreeList(static_cast<int>(ObjectPoolKind::CloudEffect)), std::vector<engine::Object*>{cloud});
    // Objects already free are not listed twice.
    EXPECT_EQ(pool.FreeList(static_cast<int>(ObjectPoolKind::Fruit1)).size(), 1u);
}

TEST_F(ObjectPool, FreeingAnObjectItDidNotMakeDoesNothing) {
    engine::Object& stranger = harness.Scenes().CreateObject("Stranger");
    pool.Free(stranger);
    EXPECT_TRUE(stranger.ActiveSelf());
    // One free object per kind is the starting state, so an unchanged size shows that the stranger
    // entered no list.
    for (int kind = 0; kind < orchard::kObjectPoolKindCount; ++kind) EXPECT_EQ(pool.FreeList(kind).size(), 1u);
}

}  // namespace
