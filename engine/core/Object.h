#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Hooks.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class SceneManager;

/// A scene object: a name, an instance id, a transform, an active flag, a physics layer and its
/// components. Objects are made with `CreateObject` and ended with `Destroy`; the scene manager
/// owns them.
class Object {
public:
    static constexpr int kLayerCount = 32;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Unique among live objects and components; never reused during a run.
    [[nodiscard]] int InstanceId() const { return instanceId_; }
    [[nodiscard]] Transform& GetTransform() { return transform_; }
    [[nodiscard]] const Transform& GetTransform() const { return transform_; }

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and every parent active.
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs Awake (the first time) and OnEnable of the components at once, in
    /// component order and then down the children; deactivating runs OnDisable at once.
    void SetActive(bool active);

    /// Physics layer, 0 to 31.
    [[nodiscard]] int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// Adds a component; on an active object it wakes and enables at once.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    [[nodiscard]] T* GetComponent() const;
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// The components whose type overrides a contact or trigger callback, in component order;
    /// it only grows, and a callback that adds a component may move its storage.
    [[nodiscard]] const std::vector<Component*>& PhysicsHandlers() const { return physicsHandlers_; }
    /// Every contact and trigger callback some component of this object overrides.
    [[nodiscard]] PhysicsHooks HandledPhysicsHooks() const { return handledPhysicsHooks_; }

    /// Set from the moment `Destroy` is called; a destroyed object gets no further callbacks.
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }
    /// The scene the object belongs to (the scene manager's handle).
    [[nodiscard]] int SceneHandle() const { return sceneHandle_; }

private:
    friend class SceneManager;
    friend class Transform;
    friend class Component;

    Object(SceneManager& scenes, std::string name, int instanceId, int sceneHandle);

    void Attach(std::unique_ptr<Component> component, PhysicsHooks physicsHooks, FrameHooks frameHooks);
    void OnParentChanged();
    /// Recomputes the cached hierarchy activity and syncs every component's lifecycle, down
    /// the children.
    void RefreshLifecycle();
    /// OnDisable and OnDestroy of every component, down the children; memory stays until the
    /// scene manager frees it at the end of the frame.
    void TearDown();

    SceneManager& scenes_;
    std::string name_;
    int instanceId_;
    int sceneHandle_;
    int layer_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> physicsHandlers_;
    PhysicsHooks handledPhysicsHooks_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    bool tornDown_ = false;
};

}  // namespace engine
