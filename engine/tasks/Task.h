#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tasks/TaskFrameAllocator.h"

namespace engine {

class TaskScheduler;

/// What a suspended task waits for.
enum class TaskWait { Nothing, NextFrame, EndOfFrame, GameSeconds, UnscaledSeconds, Condition, Child };

/// A resumable task: a coroutine that returns `Task` and waits with `co_await` on
/// `NextFrame()`, `EndOfFrame()`, `WaitSeconds(s)`, `WaitUnscaledSeconds(s)`, `WaitUntil(f)`
/// or another `Task`. A component starts it (`StartTask`) and owns it; the engine resumes it
/// once per frame after Update, or at the end of the frame. Every wait lasts into a later frame,
/// except the end of the frame, which comes later in the same one.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        TaskScheduler* scheduler = nullptr;
        promise_type* root = this;
        promise_type* leaf = this;  // meaningful on the root: the innermost task that waits
        std::coroutine_handle<> parent;
        TaskWait wait = TaskWait::Nothing;
        std::int64_t waitFrame = 0;
        double until = 0.0;
        std::function<bool()> condition;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t size) { return TaskFrameAllocator::Allocate(size); }
        static void operator delete(void* memory, std::size_t size) noexcept { TaskFrameAllocator::Free(memory, size); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    /// Awaiting a task runs it inside the awaiting one, which goes on when it has finished.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

    /// Hands the coroutine over to its new owner (the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
/// The part every wait shares: records what the task waits for, from which frame.
void BeginWait(Task::Handle waiting, TaskWait wait, double seconds = 0.0);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::BeginWait(h, TaskWait::NextFrame); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::BeginWait(h, TaskWait::EndOfFrame); }
    void await_resume() const noexcept {}
};

/// Waits for `seconds` of game time; stands still while the time scale is 0.
struct WaitSeconds {
    explicit WaitSeconds(double seconds_) : seconds(seconds_) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::BeginWait(h, TaskWait::GameSeconds, seconds); }
    void await_resume() const noexcept {}
    double seconds;
};

/// Waits for `seconds` of unscaled time; runs on while the game is paused.
struct WaitUnscaledSeconds {
    explicit WaitUnscaledSeconds(double seconds_) : seconds(seconds_) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::BeginWait(h, TaskWait::UnscaledSeconds, seconds); }
    void await_resume() const noexcept {}
    double seconds;
};

/// Waits until `condition` holds, checked once per frame from the next frame on.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition_) : condition(std::move(condition_)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) {
        h.promise().condition = std::move(condition);
        detail::BeginWait(h, TaskWait::Condition);
    }
    void await_resume() const noexcept {}
    std::function<bool()> condition;
};

}  // namespace engine
