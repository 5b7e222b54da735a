/*
 * Links nested tasks into one chain and records what the innermost one waits for. Awaiting a child
 * points the root's `leaf` at it and moves control into it; when it ends, `leaf` goes back to the
 * parent, which resumes. Each await also hands down the scheduler, so a wait at any depth can read
 * its clock.
 */
#include "engine/tasks/Task.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

namespace engine {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.parent) {
        promise.root->leaf = &Handle::from_address(promise.parent.address()).promise();
        return promise.parent;
    }
    // Without a parent, control returns to whoever resumed the task; the finished frame stays
    // until its owner destroys it.
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    // The exception stops here, so an awaiting parent goes on as if the child had ended normally.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("A task ended with an exception: {0}", error.what());
    } catch (...) {
        Log::Error("A task ended with an unknown exception.");
    }
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Task::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle_.promise();
    promise_type& parent = awaiting.promise();
    child.parent = awaiting;
    // If A awaits B and B awaits C, C's root is A.
    child.root = parent.root;
    child.scheduler = parent.scheduler;
    parent.wait = TaskWait::Child;
    parent.root->leaf = &child;
    return handle_;
}

namespace detail {

void BeginWait(Task::Handle waiting, TaskWait wait, double seconds) {
    Task::promise_type& promise = waiting.promise();
    promise.wait = wait;
    promise.root->leaf = &promise;
    if (promise.scheduler == nullptr) return;
    const Time& time = promise.scheduler->GetTime();
    promise.waitFrame = time.FrameCount();
    // At game time 10.0, a wait of 0.5 seconds sets `until` to 10.5.
    if (wait == TaskWait::GameSeconds) promise.until = time.GameTime() + seconds;
    if (wait == TaskWait::UnscaledSeconds) promise.until = time.UnscaledTime() + seconds;
}

}  // namespace detail

}  // namespace engine
