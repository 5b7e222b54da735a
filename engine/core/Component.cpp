/*
 * Compares a component's flags with its owner's state and runs whichever hooks are due. SetEnabled
 * and the owner's activity changes both end in SyncLifecycle. Enabling also queues the component,
 * and ComponentHooks::Start later runs Start once.
 */
#include "engine/core/Component.h"

#include "engine/core/Assert.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SyncLifecycle();
}

void Component::StartTask(Task task) {
    if (!ORCHARD_CHECK(liveEnabled_, "Start tasks from OnEnable, Start or later; the component must be active and enabled.")) return;
    owner_->scenes_.Tasks().Start(*this, std::move(task));
}

void Component::StopAllTasks() { owner_->scenes_.Tasks().StopAll(*this); }

void Component::SyncLifecycle() {
    const Object& owner = *owner_;
    if (owner.live_ && owner.activeInHierarchy_ && !awoken_ && !destroyed_) {
        awoken_ = true;
        Awake();
    }
    // Read again: Awake may have deactivated the object or disabled this component.
    const bool shouldBeEnabled = owner.live_ && owner.activeInHierarchy_ && enabled_ && awoken_ && !destroyed_;
    if (shouldBeEnabled && !liveEnabled_) {
        // Set before the hook runs, so that a hook which calls SetEnabled re-enters here without a
        // second OnEnable.
        liveEnabled_ = true;
        if (!started_ && !queuedForStart_) {
            queuedForStart_ = true;
            owner_->scenes_.QueueStart(*this);
        }
        OnEnable();
    } else if (!shouldBeEnabled && liveEnabled_) {
        liveEnabled_ = false;
        OnDisable();
        StopAllTasks();
    }
}

void Component::TearDown() {
    if (destroyed_) return;
    // Set first so that the sync below runs OnDisable before OnDestroy.
    destroyed_ = true;
    SyncLifecycle();
    StopAllTasks();
    if (awoken_) OnDestroy();
}

bool ComponentHooks::Start(Component& c) {
    // Cleared even when Start is refused, so a component disabled while waiting is queued again
    // when next enabled.
    c.queuedForStart_ = false;
    if (c.started_ || !c.liveEnabled_) return false;
    c.started_ = true;
    c.Start();
    return true;
}

}  // namespace engine
