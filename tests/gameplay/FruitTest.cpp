/*
 * Checks what a fruit receives when it is taken from the pool: its depth, its scale and collider
 * size, and its place in the registry of active fruits, which it must leave again when freed.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/physics/CircleCollider.h"
#include "engine/platform/Application.h"
#include "framework/JsonFile.h"
#include "tests/gameplay/InGameFixture.h"

using orchard::ObjectPoolKind;

namespace {

class Fruit : public orchard::testing::InGameFixture {
protected:
    orchard::Fruit& Take(ObjectPoolKind kind) { return *Pool().Allocate(kind)->GetComponent<orchard::Fruit>(); }

    /// Boots the scene again with the game's catalogue, but with kind One's `Radius` replaced.
    void BootWithRadiusOfOne(float radius) {
        std::optional<nlohmann::json> root = orchard::ReadJsonFile(engine::GetApplication().FindAsset("fruits.json"));
        ASSERT_TRUE(root);
        (*root)["kinds"][0]["radius"] = radius;
        ASSERT_TRUE(data.fruits.Load(*root, "fruits.json", data.variables));
        Boot();
    }
};

TEST_F(Fruit, DepthCounterWrapsToZeroAtAThousand) {
    // One step of 0.001 from 999.9995 would pass 1000, so the first fruit gets depth 0 and the
    // second 0.001.
    orchard::Fruit::SetUniqueZ(999.9995f);
    EXPECT_EQ(Take(ObjectPoolKind::Fruit1).GetTransform().LocalPosition().z, 0.0f);
    EXPECT_EQ(Take(ObjectPoolKind::Fruit2).GetTransform().LocalPosition().z, 0.001f);
    EXPECT_EQ(orchard::Fruit::UniqueZ(), 0.001f);
}

// The collider keeps its local radius of 1 and the transform alone carries the size, so the world
// radius is 1 * 1.22.
TEST_F(Fruit, RadiusTwoGivesScaleOnePointTwoTwoAndAUnitCollider) {
    BootWithRadiusOfOne(2.0f);
    const orchard::Fruit& fruit = Take(ObjectPoolKind::Fruit1);
    EXPECT_FLOAT_EQ(fruit.GetTransform().LocalScale().x, 1.22f);
    EXPECT_FLOAT_EQ(fruit.GetTransform().LocalScale().y, 1.22f);
    EXPECT_EQ(fruit.Collider().Radius(), 1.0f);
    EXPECT_FLOAT_EQ(fruit.Collider().WorldRadius(), 1.22f);
}

TEST_F(Fruit, RegistryHoldsExactlyTheFruitsInPlay) {
    orchard::Fruit& a = Take(ObjectPoolKind::Fruit3);
    orchard::Fruit& b = Take(ObjectPoolKind::Fruit3);
    // A reference to the live list, so the count after Free sees the removal.
    const std::vector<orchard::Fruit*>& active = orchard::Fruit::ActivatedFruits();
    ASSERT_GE(active.size(), 2u);
    // Only the last two entries are compared, since the booted scene may already have fruits of
    // its own in play.
    EXPECT_EQ(active[active.size() - 2], &a);
    EXPECT_EQ(active.back(), &b);
    EXPECT_EQ(orchard::Fruit::Find(a.GetObject().InstanceId()), &a);

    Pool().Free(a.GetObject());
    EXPECT_EQ(orchard::Fruit::Find(a.GetObject().InstanceId()), nullptr);
    EXPECT_EQ(std::count(active.begin(), active.end(), &a), 0);
    EXPECT_EQ(orchard::Fruit::Find(b.GetObject().InstanceId()), &b);
}

}  // namespace
