#pragma once

#include <functional>
#include <string>

namespace engine {

class Object;
class Transform;

/// A recipe for an object and its children, the engine's way to make copies of a designed
/// object: `Instantiate` runs the builder inside a build, so the copy's components wake
/// together once it is complete.
struct Prefab {
    std::string name;
    /// Creates the object under `parent` (or at the top level) and returns it; nullptr when it
    /// cannot be made.
    std::function<Object*(Transform* parent)> build;
};

/// A new copy of `prefab` under `parent`; nullptr (and one error line) when it cannot be made.
Object* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
