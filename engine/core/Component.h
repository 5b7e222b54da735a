#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Hooks.h"

namespace engine {

class Collider;
class Task;
class Collision;

/// A behaviour attached to an object. The engine calls its lifecycle hooks:
///   Awake      once, when the object first becomes active in a live scene;
///   OnEnable   whenever it becomes enabled on an active object (at once, inside SetActive);
///   Start      once, before its first fixed or frame update;
///   FixedUpdate every physics step, Update and LateUpdate every frame;
///   OnDisable  whenever it stops being enabled on an active object (at once); its tasks stop;
///   OnDestroy  once, when its object is destroyed (after OnDisable).
/// Physics and application notifications reach enabled components of active objects. The
/// updates and the contact and trigger callbacks only reach component types that override them
/// (found when the component is added, so a component type must not be `final` and must not make
/// them private).
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    [[nodiscard]] Object& GetObject() const { return *owner_; }
    [[nodiscard]] Transform& GetTransform() const { return owner_->GetTransform(); }
    [[nodiscard]] int InstanceId() const { return instanceId_; }

    [[nodiscard]] bool Enabled() const { return enabled_; }
    /// Enabling or disabling runs OnEnable or OnDisable at once when the object is active.
    void SetEnabled(bool enabled);
    /// Whether OnEnable has run and OnDisable has not run since: the component is live.
    [[nodiscard]] bool IsActiveAndEnabled() const { return liveEnabled_; }

    /// Starts a resumable task owned by this component; it runs at once until its first wait.
    /// Tasks stop when the component is disabled or destroyed; starting one on a component that
    /// is not active and enabled is refused with an error line.
    void StartTask(Task task);
    /// Stops every task of this component.
    void StopAllTasks();

    template <typename T>
    [[nodiscard]] T* GetComponent() const { return owner_->GetComponent<T>(); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class ComponentHooks;

    /// Brings the component's lifecycle in line with its object's state: Awake, OnEnable and
    /// OnDisable run here and only here.
    void SyncLifecycle();
    void TearDown();

    Object* owner_ = nullptr;
    int instanceId_ = 0;
    PhysicsHooks physicsHooks_ = 0;
    FrameHooks frameHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool liveEnabled_ = false;
    bool started_ = false;
    bool queuedForStart_ = false;
    bool destroyed_ = false;
};

/// Engine-internal access to the lifecycle hooks, for the systems that drive them.
class ComponentHooks {
public:
    /// Runs Start unless it has run or the component is not live; true when it ran now.
    static bool Start(Component& c);
    static void FixedUpdate(Component& c) { c.FixedUpdate(); }
    static void Update(Component& c) { c.Update(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
    static void CollisionEnter(Component& c, const Collision& collision) { c.OnCollisionEnter(collision); }
    static void CollisionStay(Component& c, const Collision& collision) { c.OnCollisionStay(collision); }
    static void CollisionExit(Component& c, const Collision& collision) { c.OnCollisionExit(collision); }
    static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void TriggerStay(Component& c, Collider& other) { c.OnTriggerStay(other); }
    static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
    static void ApplicationPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
    static void ApplicationQuit(Component& c) { c.OnApplicationQuit(); }
    /// The contact and trigger callbacks the component's type overrides.
    [[nodiscard]] static PhysicsHooks PhysicsHooksOf(const Component& c) { return c.physicsHooks_; }
    /// The updates the component's type overrides.
    [[nodiscard]] static FrameHooks FrameHooksOf(const Component& c) { return c.frameHooks_; }
    [[nodiscard]] static bool IsStarted(const Component& c) { return c.started_; }
    [[nodiscard]] static bool IsDestroyed(const Component& c) { return c.destroyed_; }
    static void ClearStartQueued(Component& c) { c.queuedForStart_ = false; }
};

namespace detail {

// Derived from T only to name T's hooks with the access a derived class has to protected members;
// never made. A member pointer's type names the class that declared the member, so a hook T
// leaves alone still has Component's type. A hook T makes private fails to compile here rather
// than going unheard.
template <typename T>
struct HookProbe : T {
    template <typename Declared, typename Default, typename Hook>
    [[nodiscard]] static constexpr std::uint8_t IfOverridden(Hook hook) {
        return std::is_same_v<Declared, Default> ? std::uint8_t{0} : HooksOf(hook);
    }

    [[nodiscard]] static constexpr PhysicsHooks OverriddenPhysicsHooks() {
        using CollisionHook = void (Component::*)(const Collision&);
        using TriggerHook = void (Component::*)(Collider&);
        return IfOverridden<decltype(&HookProbe::OnCollisionEnter), CollisionHook>(PhysicsHook::CollisionEnter) |
               IfOverridden<decltype(&HookProbe::OnCollisionStay), CollisionHook>(PhysicsHook::CollisionStay) |
               IfOverridden<decltype(&HookProbe::OnCollisionExit), CollisionHook>(PhysicsHook::CollisionExit) |
               IfOverridden<decltype(&HookProbe::OnTriggerEnter), TriggerHook>(PhysicsHook::TriggerEnter) |
               IfOverridden<decltype(&HookProbe::OnTriggerStay), TriggerHook>(PhysicsHook::TriggerStay) |
               IfOverridden<decltype(&HookProbe::OnTriggerExit), TriggerHook>(PhysicsHook::TriggerExit);
    }

    [[nodiscard]] static constexpr FrameHooks OverriddenFrameHooks() {
        using UpdateHook = void (Component::*)();
        return IfOverridden<decltype(&HookProbe::FixedUpdate), UpdateHook>(FrameHook::FixedUpdate) |
               IfOverridden<decltype(&HookProbe::Update), UpdateHook>(FrameHook::Update) |
               IfOverridden<decltype(&HookProbe::LateUpdate), UpdateHook>(FrameHook::LateUpdate);
    }
};

}  // namespace detail

/// The contact and trigger callbacks that component type T (or a base of it below Component)
/// overrides: the only ones the physics calls on it.
template <typename T>
inline constexpr PhysicsHooks kOverriddenPhysicsHooks = detail::HookProbe<T>::OverriddenPhysicsHooks();

/// The updates that component type T (or a base of it below Component) overrides: the only
/// passes of a frame that call it.
template <typename T>
inline constexpr FrameHooks kOverriddenFrameHooks = detail::HookProbe<T>::OverriddenFrameHooks();

template <typename T, typename... Args>
T& Object::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), kOverriddenPhysicsHooks<T>, kOverriddenFrameHooks<T>);
    return ref;
}

template <typename T>
T* Object::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <typename T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : transform_.Children()) {
        if (T* found = child->GetObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    }
    for (const Transform* child : transform_.Children()) child->GetObject().GetComponentsInChildren(out, includeInactive);
}

template <typename T>
T* Object::GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
        if (T* found = t->GetObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
