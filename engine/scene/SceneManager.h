#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/scene/FramePass.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

class Component;
class Time;

/// Builds the objects of one scene; everything it creates belongs to that scene.
using SceneBuilder = std::function<void()>;

/// Owns every object, runs the components' lifecycle passes, and loads scenes by name.
///
/// Objects created while a scene or prefab is being built come alive together when the build
/// ends (Awake and OnEnable in creation order), so components can refer to each other from the
/// start. Destroyed objects are torn down at the end of the frame, or at once when their scene
/// is unloaded, and their memory is freed at the end of the frame.
class SceneManager {
public:
    /// The scene of objects that survive scene loads.
    static constexpr int kPersistentScene = 0;

    explicit SceneManager(const Time& time);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    /// Makes an object in the active scene, or under `parent` in the parent's scene.
    Object& CreateObject(std::string name, Transform* parent = nullptr);
    /// Destroys the object and its children at the end of this frame; from now on they get no
    /// callbacks and `IsDestroyed()` is true.
    void Destroy(Object& object);
    /// Moves the object's root, with all its children, to the scene that survives loads.
    void DontDestroyOnLoad(Object& object);

    /// Registers the builder of the scene called `name`; registering a name again replaces it.
    void RegisterScene(std::string name, SceneBuilder builder);
    [[nodiscard]] bool HasScene(std::string_view name) const;
    /// Unloads the active scene and builds `name` now; false (and one error line) when no
    /// scene has that name.
    bool LoadScene(std::string_view name);
    /// Loads `name` at the end of this frame; false when no scene has that name.
    bool LoadSceneAtEndOfFrame(std::string_view name);
    [[nodiscard]] const std::string& ActiveSceneName() const { return activeSceneName_; }
    [[nodiscard]] int ActiveSceneHandle() const { return activeSceneHandle_; }

    /// Raised after a scene was built, with its name.
    [[nodiscard]] Event<const std::string&>& OnSceneLoaded() { return onSceneLoaded_; }
    /// Raised when another scene becomes active, with the old and the new name.
    [[nodiscard]] Event<const std::string&, const std::string&>& OnActiveSceneChanged() { return onActiveSceneChanged_; }

    /// Opens a build: objects created until the matching `EndBuild` come alive together then.
    void BeginBuild();
    void EndBuild();

    /// The first object with that name among live, undestroyed objects (active or not).
    [[nodiscard]] Object* Find(std::string_view name) const;
    /// Every undestroyed object, in creation order.
    [[nodiscard]] std::vector<Object*> Objects() const;
    /// The first component of type T on an undestroyed object, in creation order, or nullptr.
    template <typename T>
    [[nodiscard]] T* FindComponent() const {
        for (const auto& object : objects_) {
            if (object->IsDestroyed()) continue;
            if (T* component = object->template GetComponent<T>()) return component;
        }
        return nullptr;
    }

    // Engine side: the lifecycle passes of a frame. An update pass calls only the components
    // whose type overrides that update.
    void RunPendingStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();
    /// Tears down what was destroyed this frame, frees it, then loads a scene asked for at the
    /// end of the frame.
    void EndFrame();
    /// Tears down and frees every object, persistent ones included.
    void DestroyAll();

    [[nodiscard]] TaskScheduler& Tasks() { return tasks_; }
    [[nodiscard]] int NextInstanceId() { return nextInstanceId_++; }
    void QueueStart(Component& component) { startQueue_.push_back(&component); }
    /// Lets the physics follow an object's layer change.
    [[nodiscard]] Event<Object&>& OnLayerChanged() { return onLayerChanged_; }
    void NotifyLayerChanged(Object& object) { onLayerChanged_.Invoke(object); }

private:
    template <typename Visit>
    void ForEachLiveComponent(Visit visit);
    void JoinFramePasses(Component& component);
    /// Tears the object down (and its children) and remembers that something needs freeing.
    void TearDown(Object& object);
    void FreeTornDownObjects();
    void TearDownScene(int handle);

    TaskScheduler tasks_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> buildingObjects_;
    std::vector<Component*> startQueue_;
    FramePass fixedUpdates_;
    FramePass updates_;
    FramePass lateUpdates_;
    std::vector<Object*> pendingDestroys_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::optional<std::string> sceneToLoadAtEndOfFrame_;
    std::string activeSceneName_;
    int activeSceneHandle_ = 1;
    int nextSceneHandle_ = 2;
    int buildDepth_ = 0;
    bool hasTornDownObjects_ = false;
    int nextInstanceId_ = 1;
    Event<const std::string&> onSceneLoaded_;
    Event<const std::string&, const std::string&> onActiveSceneChanged_;
    Event<Object&> onLayerChanged_;
};


}  // namespace engine
