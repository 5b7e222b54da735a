#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "tests/common/EngineHarness.h"

namespace orchard::testing {

/// What one side was told of a contact, read during the callback (a Collision lasts only that long).
struct SeenCollision {
    const engine::Collider* collider = nullptr;
    const engine::Collider* otherCollider = nullptr;
    const engine::Object* object = nullptr;
    std::vector<engine::Vector2> points;
    engine::Vector2 normal;
    engine::Vector2 relativeVelocity;

    static SeenCollision Of(const engine::Collision& collision) {
        const auto points = collision.Points();
        return {&collision.GetCollider(), &collision.GetOtherCollider(), &collision.GetObject(),
                {points.begin(), points.end()}, collision.Normal(), collision.RelativeVelocity()};
    }
};

/// What one object heard from the physics. Kept by the test, not the object, so it can be read
/// after the object is freed.
struct Journal {
    std::vector<std::string> lines;
    std::optional<SeenCollision> lastEnter;
    int steps = 0;

    [[nodiscard]] int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

/// Writes each contact and trigger callback its object hears as "<callback> <other object>", and
/// counts physics steps, so tests can compare stays with steps.
class ContactJournal : public engine::Component {
public:
    explicit ContactJournal(Journal& journal) : journal_(journal) {}

protected:
    void FixedUpdate() override { ++journal_.steps; }
    void OnCollisionEnter(const engine::Collision& collision) override {
        journal_.lastEnter = SeenCollision::Of(collision);
        Write("enter", collision.GetObject());
    }
    void OnCollisionStay(const engine::Collision& collision) override { Write("stay", collision.GetObject()); }
    void OnCollisionExit(const engine::Collision& collision) override { Write("exit", collision.GetObject()); }
    void OnTriggerEnter(engine::Collider& other) override { Write("trigger-enter", other.GetObject()); }
    void OnTriggerStay(engine::Collider& other) override { Write("trigger-stay", other.GetObject()); }
    void OnTriggerExit(engine::Collider& other) override { Write("trigger-exit", other.GetObject()); }

private:
    void Write(const char* callback, const engine::Object& other) { journal_.lines.push_back(std::string(callback) + " " + other.Name()); }

    Journal& journal_;
};

/// A headless engine in which every frame is exactly one physics step, with builders for the
/// shapes the tests drop things into.
class PhysicsTest : public ::testing::Test {
protected:
    // A power of two, so the frame and the step are the same number in float and in double and
    // every frame runs exactly one step.
    static constexpr int kStepsPerSecond = 64;
    static constexpr float kStep = 1.0f / kStepsPerSecond;
    static constexpr float kGravity = 9.81f;

    PhysicsTest() {
        harness.Time().SetTargetFrameRate(kStepsPerSecond);
        harness.Time().SetFixedDeltaTime(kStep);
    }

    [[nodiscard]] engine::PhysicsWorld& Physics() { return harness.Engine().GetPhysics(); }
    void Steps(int count) { harness.StepFrames(count); }

    /// A static floor 20 units wide whose top is at y = 0.
    engine::Object& Floor(const std::string& name = "floor") {
        engine::Object& floor = harness.Scenes().CreateObject(name);
        floor.GetTransform().SetPosition({0.0f, -0.5f});
        floor.AddComponent<engine::BoxCollider>().SetSize({20.0f, 1.0f});
        floor.AddComponent<ContactJournal>(journals_[name]);
        return floor;
    }

    engine::Object& Ball(const std::string& name, engine::Vector2 at, float radius = 0.5f) {
        engine::Object& ball = harness.Scenes().CreateObject(name);
        ball.GetTransform().SetPosition(at);
        ball.AddComponent<engine::RigidBody>();
        ball.AddComponent<engine::CircleCollider>().SetRadius(radius);
        ball.AddComponent<ContactJournal>(journals_[name]);
        return ball;
    }

    /// A static trigger box.
    engine::Object& Region(const std::string& name, engine::Vector2 center, engine::Vector2 size) {
        engine::Object& region = harness.Scenes().CreateObject(name);
        region.GetTransform().SetPosition(center);
        auto& box = region.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        region.AddComponent<ContactJournal>(journals_[name]);
        return region;
    }

    /// What the object called `name` heard; objects are named uniquely within a test.
    [[nodiscard]] Journal& JournalOf(const std::string& name) { return journals_.at(name); }
    [[nodiscard]] Journal& JournalOf(const engine::Object& object) { return JournalOf(object.Name()); }
    static engine::RigidBody& BodyOf(const engine::Object& object) { return *object.GetComponent<engine::RigidBody>(); }
    static engine::Vector2 PositionOf(const engine::Object& object) { return object.GetTransform().Position().XY(); }

    // Declared before the harness, so the objects writing into them go first.
    std::map<std::string, Journal> journals_;
    EngineHarness harness;
};

}  // namespace orchard::testing
