#include "engine/scene/FramePass.h"

#include <algorithm>

namespace engine {

namespace {

// Objects and the components on each get their instance ids in creation order, and the scene
// manager keeps objects in that order.
bool RunsBefore(const Component* a, const Component* b) {
    const int objectA = a->GetObject().InstanceId();
    const int objectB = b->GetObject().InstanceId();
    return objectA != objectB ? objectA < objectB : a->InstanceId() < b->InstanceId();
}

}  // namespace

void FramePass::Join(Component& component) {
    members_.insert(std::upper_bound(members_.begin(), members_.end(), &component, RunsBefore), &component);
}

}  // namespace engine
