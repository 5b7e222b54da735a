#pragma once

#include "engine/Services.h"
#include "engine/core/Component.h"
#include "engine/scene/SceneManager.h"

namespace engine {

/// Whether a singleton lives on across scene loads or belongs to the scene that made it.
enum class SingletonLifetime { Persistent, Scene };

/// A component of which one instance is live: the first to wake registers itself as
/// `Instance()`; one that wakes while another is registered destroys its own object.
/// Persistent singletons move their object to the scene that survives loads.
/// Derived classes do their own waking in `OnSingletonAwake`, which only the registered
/// instance receives.
template <typename T, SingletonLifetime Lifetime = SingletonLifetime::Persistent>
class Singleton : public Component {
public:
    /// The registered instance, or nullptr.
    [[nodiscard]] static T* Instance() { return instance_; }

protected:
    virtual void OnSingletonAwake() {}
    virtual void OnSingletonDestroy() {}

    void Awake() final {
        if (instance_ != nullptr && instance_ != this) {
            GetScenes().Destroy(GetObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        if constexpr (Lifetime == SingletonLifetime::Persistent) GetScenes().DontDestroyOnLoad(GetObject());
        OnSingletonAwake();
    }

    void OnDestroy() final {
        if (instance_ != this) return;
        OnSingletonDestroy();
        instance_ = nullptr;
    }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
