/*
 * Drives coroutines through the waits recorded in their promises. Start takes ownership of a root
 * handle and runs it to its first wait; after that Pass asks IsDue about each suspended entry and
 * Resume continues the ones that are due. A destroyed root leaves an empty entry behind, and these
 * are erased only once passDepth_ is back to zero, because Pass and Resume calls still on the
 * stack refer to entries by index.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {
// Summed frame lengths land a hair short of an exact number of seconds; this keeps a wait of
// exactly N frames from taking N + 1.
constexpr double kTimeSlack = 1e-6;
}  // namespace

TaskScheduler::~TaskScheduler() {
    for (Entry& entry : entries_) {
        if (entry.root) entry.root.destroy();
    }
}

void TaskScheduler::Start(Component& owner, Task task) {
    Task::Handle root = task.Release();
    if (!root) return;
    root.promise().scheduler = this;
    entries_.push_back({&owner, root});
    Resume(entries_.size() - 1);
    if (passDepth_ == 0) Compact();
}

void TaskScheduler::StopAll(const Component& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner != &owner || !entry.root) continue;
        // A coroutine may only be destroyed while it is suspended, so a running one is marked here
        // and Resume destroys it once control returns.
        if (entry.running) {
            entry.stopRequested = true;
        } else {
            entry.root.destroy();
            entry.root = {};
        }
    }
    if (passDepth_ == 0) Compact();
}

void TaskScheduler::ResumeFrameWaits() { Pass(false); }

void TaskScheduler::ResumeEndOfFrameWaits() { Pass(true); }

std::size_t TaskScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.root && !e.stopRequested; }));
}

std::size_t TaskScheduler::RunningCount(const Component& owner) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.owner == &owner && e.root && !e.stopRequested;
    }));
}

bool TaskScheduler::IsDue(const Task::promise_type& leaf, bool endOfFramePass) const {
    if (endOfFramePass) return leaf.wait == TaskWait::EndOfFrame;
    // With waitFrame 10 nothing is due until the frame count reaches 11, so even a wait of zero
    // seconds or a condition that already holds lasts into a later frame.
    if (leaf.waitFrame >= time_.FrameCount()) return false;
    switch (leaf.wait) {
        case TaskWait::NextFrame: return true;
        case TaskWait::GameSeconds: return time_.GameTime() + kTimeSlack >= leaf.until;
        case TaskWait::UnscaledSeconds: return time_.UnscaledTime() + kTimeSlack >= leaf.until;
        case TaskWait::Condition: return !leaf.condition || leaf.condition();
        case TaskWait::EndOfFrame:
        case TaskWait::Child:
        case TaskWait::Nothing: return false;
    }
    return false;
}

void TaskScheduler::Resume(std::size_t index) {
    Task::promise_type& leaf = *entries_[index].root.promise().leaf;
    // Cleared before resuming, since clearing afterwards would wipe the next wait the task sets
    // while it runs.
    leaf.wait = TaskWait::Nothing;
    leaf.condition = nullptr;
    entries_[index].running = true;
    ++passDepth_;
    Task::Handle::from_promise(leaf).resume();
    --passDepth_;
    // The vector may have grown while the task ran; index again.
    Entry& entry = entries_[index];
    entry.running = false;
    if (entry.root.done() || entry.stopRequested) {
        entry.root.destroy();
        entry.root = {};
    }
}

void TaskScheduler::Pass(bool endOfFramePass) {
    ++passDepth_;
    // Tasks started during the pass land beyond this count; Start has already run them to their
    // first wait, so this pass leaves them alone.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].root || entries_[i].running) continue;
        if (IsDue(*entries_[i].root.promise().leaf, endOfFramePass)) Resume(i);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void TaskScheduler::Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.root; });
}

}  // namespace engine
