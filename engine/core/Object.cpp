/*
 * Caches whether each object is active and drives its components' lifecycles from that. SetActive,
 * parent changes and TearDown all pass through RefreshLifecycle. It settles an object before its
 * children, because they read their parent's cached flag.
 */
#include "engine/core/Object.h"

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Object::Object(SceneManager& scenes, std::string name, int instanceId, int sceneHandle)
    : scenes_(scenes), name_(std::move(name)), instanceId_(instanceId), sceneHandle_(sceneHandle), transform_(*this) {}

Object::~Object() = default;

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshLifecycle();
}

void Object::SetLayer(int layer) {
    if (!ORCHARD_CHECK(layer >= 0 && layer < kLayerCount, "Layers are numbered 0 to 31.")) return;
    layer_ = layer;
    scenes_.NotifyLayerChanged(*this);
}

void Object::Attach(std::unique_ptr<Component> component, PhysicsHooks physicsHooks, FrameHooks frameHooks) {
    // The owner, id and hook sets must be in place before SyncLifecycle, which may run Awake and
    // OnEnable at once.
    component->owner_ = this;
    component->instanceId_ = scenes_.NextInstanceId();
    component->physicsHooks_ = physicsHooks;
    component->frameHooks_ = frameHooks;
    if (physicsHooks != 0) {
        physicsHandlers_.push_back(component.get());
        handledPhysicsHooks_ |= physicsHooks;
    }
    components_.push_back(std::move(component));
    // A component added to a destroyed object is stored but not woken here.
    if (destroyed_) return;
    components_.back()->SyncLifecycle();
}

void Object::OnParentChanged() {
    // An object moved under a parent joins that parent's scene; one left without a parent keeps
    // its scene.
    if (Transform* parent = transform_.Parent()) sceneHandle_ = parent->GetObject().sceneHandle_;
    RefreshLifecycle();
}

void Object::RefreshLifecycle() {
    const Transform* parent = transform_.Parent();
    activeInHierarchy_ = activeSelf_ && !tornDown_ && (parent == nullptr || parent->GetObject().activeInHierarchy_);
    // By index: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->SyncLifecycle();
    for (std::size_t i = 0; i < transform_.Children().size(); ++i) transform_.Children()[i]->GetObject().RefreshLifecycle();
}

void Object::TearDown() {
    if (tornDown_) return;
    destroyed_ = true;
    tornDown_ = true;
    // With tornDown_ set, this turns the whole subtree inactive, so OnDisable runs throughout it
    // before the first OnDestroy.
    RefreshLifecycle();
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->TearDown();
    for (std::size_t i = 0; i < transform_.Children().size(); ++i) transform_.Children()[i]->GetObject().TearDown();
}

}  // namespace engine
