#pragma once

#include <cstdint>

namespace engine {

/// The contact and trigger callbacks of a component.
enum class PhysicsHook : std::uint8_t { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit, End };

/// A set of physics hooks, one bit per `PhysicsHook`.
using PhysicsHooks = std::uint8_t;

/// The set holding only `hook`.
[[nodiscard]] constexpr PhysicsHooks HooksOf(PhysicsHook hook) { return static_cast<PhysicsHooks>(1u << static_cast<unsigned>(hook)); }

}  // namespace engine
