/*
 * Keeps the objects in creation order and takes them from birth through start and frame passes to
 * teardown and freeing. An object made outside a build comes alive at once; one made inside waits
 * for the outermost EndBuild. Started components join the passes for the updates they override.
 * EndFrame tears down what Destroy marked, then purges the raw component pointers before the
 * memory goes. Loading a scene tears down the roots that carry the active handle and builds under
 * a new one.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Room for a full box of fruits and the scene around it before a pass list has to grow.
constexpr std::size_t kFramePassCapacity = 1024;
}  // namespace

SceneManager::SceneManager(const Time& time)
    : tasks_(time), fixedUpdates_(kFramePassCapacity), updates_(kFramePassCapacity), lateUpdates_(kFramePassCapacity) {
    objects_.reserve(1024);
    startQueue_.reserve(256);
}

SceneManager::~SceneManager() { DestroyAll(); }

Object& SceneManager::CreateObject(std::string name, Transform* parent) {
    const int scene = parent ? parent->GetObject().SceneHandle() : activeSceneHandle_;
    objects_.push_back(std::unique_ptr<Object>(new Object(*this, std::move(name), NextInstanceId(), scene)));
    Object& object = *objects_.back();
    if (parent) object.GetTransform().SetParent(parent);
    if (buildDepth_ > 0) {
        buildingObjects_.push_back(&object);
    } else {
        object.live_ = true;
        object.RefreshLifecycle();
    }
    return object;
}

void SceneManager::Destroy(Object& object) {
    // The flag also guards the queue: a second call, or one on a child already marked with its
    // parent, adds nothing.
    if (object.destroyed_) return;
    // Marked now so nothing calls into it for the rest of the frame; torn down at its end.
    std::vector<Transform*> stack{&object.GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->GetObject().destroyed_ = true;
        for (Transform* child : t->Children()) stack.push_back(child);
    }
    // Only the top of the subtree is queued, as tearing it down takes the children along.
    pendingDestroys_.push_back(&object);
}

void SceneManager::DontDestroyOnLoad(Object& object) {
    Transform* root = &object.GetTransform();
    while (root->Parent()) root = root->Parent();
    // The whole tree is relabelled because each object keeps its own handle, which CreateObject
    // copies to whatever is made under it later. Loaded scenes count up from 2, so unloading one
    // does not match the persistent handle 0.
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->GetObject().sceneHandle_ = kPersistentScene;
        for (Transform* child : t->Children()) stack.push_back(child);
    }
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool SceneManager::LoadScene(std::string_view name) {
    const auto builder = builders_.find(name);
    if (builder == builders_.end()) {
        Log::Error("No scene is called \"{0}\"; register its builder before loading it.", name);
        return false;
    }
    // Reached only with a builder found, so an unknown name leaves the active scene untouched. The
    // torn-down objects stay in memory until a later FreeTornDownObjects.
    TearDownScene(activeSceneHandle_);
    const std::string previous = activeSceneName_;
    // The first load moves from handle 1 to 2. Handles only count up, so reloading the same name
    // still tells the new objects from old ones waiting to be freed.
    activeSceneHandle_ = nextSceneHandle_++;
    activeSceneName_ = builder->first;
    BeginBuild();
    // A copy: the builder may register scenes, which would move the original.
    const SceneBuilder build = builder->second;
    build();
    EndBuild();
    onActiveSceneChanged_.Invoke(previous, activeSceneName_);
    onSceneLoaded_.Invoke(activeSceneName_);
    return true;
}

bool SceneManager::LoadSceneAtEndOfFrame(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("No scene is called \"{0}\"; register its builder before loading it.", name);
        return false;
    }
    // A later request in the same frame replaces this one.
    sceneToLoadAtEndOfFrame_ = std::string(name);
    return true;
}

void SceneManager::BeginBuild() { ++buildDepth_; }

void SceneManager::EndBuild() {
    if (!ORCHARD_CHECK(buildDepth_ > 0, "EndBuild without BeginBuild.")) return;
    // Only the outermost end wakes anything: a prefab made inside a scene's builder takes the
    // depth from 1 to 2 and back to 1, and its objects wait for the scene.
    if (--buildDepth_ > 0) return;
    // Swapped out: Awake may create further objects, which come alive on their own.
    std::vector<Object*> born;
    born.swap(buildingObjects_);
    // All are marked live before the first refresh, so an Awake can already Find the others by
    // name, whatever their order.
    for (Object* object : born) object->live_ = true;
    for (Object* object : born) {
        // Children were brought along by their parent's refresh.
        if (!object->GetTransform().Parent() || std::find(born.begin(), born.end(), &object->GetTransform().Parent()->GetObject()) == born.end()) {
            // An earlier object's Awake may have destroyed this one.
            if (!object->destroyed_) object->RefreshLifecycle();
        }
    }
}

Object* SceneManager::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        // Objects held by an open build are not live yet and stay hidden here, although Objects
        // lists them.
        if (!object->destroyed_ && object->live_ && object->Name() == name) return object.get();
    }
    return nullptr;
}

std::vector<Object*> SceneManager::Objects() const {
    std::vector<Object*> result;
    for (const auto& object : objects_) {
        if (!object->destroyed_) result.push_back(object.get());
    }
    return result;
}

template <typename Visit>
void SceneManager::ForEachLiveComponent(Visit visit) {
    // Objects made during the pass wait for the next one; indices stay valid because objects
    // are only freed at the end of the frame.
    const std::size_t objectCount = objects_.size();
    for (std::size_t i = 0; i < objectCount; ++i) {
        Object& object = *objects_[i];
        // Size and state are read anew for each component, since a visit may add components or
        // destroy or deactivate the object.
        for (std::size_t c = 0; c < object.components_.size(); ++c) {
            if (object.destroyed_ || !object.activeInHierarchy_) break;
            Component& component = *object.components_[c];
            if (component.IsActiveAndEnabled() && ComponentHooks::IsStarted(component)) visit(component);
        }
    }
}

// Walks by index because a component queued by a Start can make the vector reallocate, which would
// invalidate iterators.
void SceneManager::RunPendingStarts() {
    // New components may queue themselves while we walk; they start in this pass too.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* component = startQueue_[i];
        if (!ComponentHooks::IsDestroyed(*component) && ComponentHooks::Start(*component)) JoinFramePasses(*component);
    }
    startQueue_.clear();
}

void SceneManager::JoinFramePasses(Component& component) {
    const FrameHooks hooks = ComponentHooks::FrameHooksOf(component);
    if ((hooks & HooksOf(FrameHook::FixedUpdate)) != 0) fixedUpdates_.Join(component);
    if ((hooks & HooksOf(FrameHook::Update)) != 0) updates_.Join(component);
    if ((hooks & HooksOf(FrameHook::LateUpdate)) != 0) lateUpdates_.Join(component);
}

void SceneManager::RunFixedUpdates() {
    fixedUpdates_.Run([](Component& c) { ComponentHooks::FixedUpdate(c); });
}

void SceneManager::RunUpdates() {
    updates_.Run([](Component& c) { ComponentHooks::Update(c); });
}

void SceneManager::RunLateUpdates() {
    lateUpdates_.Run([](Component& c) { ComponentHooks::LateUpdate(c); });
}

void SceneManager::BroadcastApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { ComponentHooks::ApplicationPause(c, paused); });
}

void SceneManager::BroadcastApplicationQuit() {
    ForEachLiveComponent([](Component& c) { ComponentHooks::ApplicationQuit(c); });
}

void SceneManager::EndFrame() {
    // Tearing down can destroy more objects; keep going until nothing is left.
    while (!pendingDestroys_.empty()) {
        std::vector<Object*> batch;
        // Swapped out because a teardown may append to pendingDestroys_ during the loop below;
        // what it adds forms the next batch.
        batch.swap(pendingDestroys_);
        for (Object* object : batch) TearDown(*object);
    }
    FreeTornDownObjects();
    if (sceneToLoadAtEndOfFrame_) {
        // Taken out and reset before loading, so a request made by the builder or a listener is
        // kept for the next frame's end.
        const std::string name = std::move(*sceneToLoadAtEndOfFrame_);
        sceneToLoadAtEndOfFrame_.reset();
        LoadScene(name);
    }
}

void SceneManager::DestroyAll() {
    for (const auto& object : objects_) {
        if (!object->GetTransform().Parent()) TearDown(*object);
    }
    pendingDestroys_.clear();
    FreeTornDownObjects();
}

void SceneManager::TearDownScene(int handle) {
    // The count is fixed first: objects that callbacks create during the teardown land past it and
    // are not visited.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Object& object = *objects_[i];
        if (object.sceneHandle_ == handle && !object.GetTransform().Parent()) TearDown(object);
    }
}

void SceneManager::TearDown(Object& object) {
    object.TearDown();
    hasTornDownObjects_ = true;
}

void SceneManager::FreeTornDownObjects() {
    // Most frames tear nothing down; a flag spares them a look at every object.
    if (!hasTornDownObjects_) return;
    hasTornDownObjects_ = false;
    const auto isGone = [](const std::unique_ptr<Object>& object) { return object->tornDown_; };
    const auto isFreed = [](const Component* c) { return c->GetObject().tornDown_; };
    // The predicate reaches the object through the component, so these lists must be purged while
    // the objects are still in memory.
    std::erase_if(startQueue_, isFreed);
    fixedUpdates_.LeaveIf(isFreed);
    updates_.LeaveIf(isFreed);
    lateUpdates_.LeaveIf(isFreed);
    // Unhook from surviving parents first, while every object is still in memory.
    for (const auto& object : objects_) {
        if (!object->tornDown_) continue;
        Transform* parent = object->GetTransform().Parent();
        // Only the top of a torn-down subtree can have a surviving parent; below it, parent and
        // child are freed together.
        if (parent && !parent->GetObject().tornDown_) object->GetTransform().DetachFromParent();
    }
    std::erase_if(objects_, isGone);
}

}  // namespace engine
