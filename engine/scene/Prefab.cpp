/*
 * Wraps a prefab's builder in one scene manager build and logs an error when no object comes of
 * it.
 */
#include "engine/scene/Prefab.h"

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Object* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab.build) {
        Log::Error("The prefab \"{0}\" has no builder.", prefab.name);
        return nullptr;
    }
    SceneManager& scenes = GetScenes();
    scenes.BeginBuild();
    Object* object = prefab.build(parent);
    // Closed before the null check, so a failing builder still leaves the build depth balanced.
    scenes.EndBuild();
    if (!object) Log::Error("The prefab \"{0}\" could not be made.", prefab.name);
    return object;
}

}  // namespace engine
