#pragma once

#include <cstddef>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

class Component;
class Time;

/// Runs the tasks of every component: resumes each whose wait is over, once per frame after
/// Update and once at the end of the frame. Main thread only.
class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time) : time_(time) {}
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    /// Takes the task over for `owner` and runs it at once until its first wait.
    void Start(Component& owner, Task task);
    /// Ends every task of `owner`; a task that is running now ends when it next waits.
    void StopAll(const Component& owner);
    /// Resumes the tasks whose frame wait (next frame, seconds, condition) is over.
    void ResumeFrameWaits();
    /// Resumes the tasks that wait for the end of the frame.
    void ResumeEndOfFrameWaits();
    [[nodiscard]] std::size_t RunningCount() const;
    [[nodiscard]] std::size_t RunningCount(const Component& owner) const;

    [[nodiscard]] const Time& GetTime() const { return time_; }

private:
    struct Entry {
        const Component* owner = nullptr;
        Task::Handle root;
        bool running = false;
        bool stopRequested = false;
    };

    [[nodiscard]] bool IsDue(const Task::promise_type& leaf, bool endOfFramePass) const;
    void Resume(std::size_t index);
    void Pass(bool endOfFramePass);
    void Compact();

    const Time& time_;
    std::vector<Entry> entries_;
    int passDepth_ = 0;
};

}  // namespace engine
