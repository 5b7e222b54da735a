#pragma once

namespace engine {

/// One handler bound to a subscriber. Two listeners are equal when both the subscriber and the
/// handler are the same, which is how a subscriber removes exactly what it added without keeping
/// a handle. Holds no heap memory; copying is cheap.
template <typename... Args>
class Listener {
public:
    /// A member function of a subscriber: `Listener<int>::Of<&Hud::OnScore>(this)`.
    template <auto Method, typename Subscriber>
    static Listener Of(Subscriber* subscriber) {
        Listener listener;
        listener.subscriber_ = subscriber;
        listener.call_ = [](void* target, FreeFunction, Args... args) {
            (static_cast<Subscriber*>(target)->*Method)(args...);
        };
        return listener;
    }

    /// A free function, with no subscriber.
    static Listener Of(void (*function)(Args...)) {
        Listener listener;
        listener.function_ = function;
        listener.call_ = [](void*, FreeFunction target, Args... args) { target(args...); };
        return listener;
    }

    void operator()(Args... args) const { call_(subscriber_, function_, args...); }

    [[nodiscard]] const void* Subscriber() const { return subscriber_; }

    friend bool operator==(const Listener& a, const Listener& b) {
        return a.subscriber_ == b.subscriber_ && a.call_ == b.call_ && a.function_ == b.function_;
    }

private:
    using FreeFunction = void (*)(Args...);
    using Call = void (*)(void*, FreeFunction, Args...);

    Listener() = default;

    void* subscriber_ = nullptr;
    FreeFunction function_ = nullptr;
    // One instantiation per member function, so the call pointer also identifies the handler.
    Call call_ = nullptr;
};

}  // namespace engine
