#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

// The engine calls these hooks only on component types that override them, so that the many
// components that leave them alone cost nothing per step or frame.

/// The contact and trigger callbacks of a component.
enum class PhysicsHook : std::uint8_t { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit, End };

/// The per-step and per-frame updates of a component.
enum class FrameHook : std::uint8_t { FixedUpdate, Update, LateUpdate, End };

/// A set of physics hooks, one bit per `PhysicsHook`.
using PhysicsHooks = std::uint8_t;

/// A set of frame hooks, one bit per `FrameHook`.
using FrameHooks = std::uint8_t;

/// The set holding only `hook`.
template <typename Hook>
    requires std::is_enum_v<Hook>
[[nodiscard]] constexpr std::uint8_t HooksOf(Hook hook) {
    static_assert(static_cast<unsigned>(Hook::End) <= 8, "A hook set holds eight hooks at most.");
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
}

}  // namespace engine
