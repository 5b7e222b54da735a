#pragma once

#include <cstddef>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

/// The fingers on the screen, as seen by this frame.
///
/// The platform (SDL touch events, or the mouse standing in for one finger) and tests feed the
/// same finger events; `BeginFrame` turns them into this frame's touches. A finger changes phase
/// at most once per frame, so a press and release that arrive together still show as Began in
/// one frame and Ended in the next. Fingers that ended or were cancelled leave after their frame.
class Input {
public:
    Input();

    [[nodiscard]] int TouchCount() const { return static_cast<int>(touches_.size()); }
    /// The touch at `index` (0 to TouchCount() - 1), in the order the fingers went down.
    [[nodiscard]] const Touch& GetTouch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    [[nodiscard]] const std::vector<Touch>& Touches() const { return touches_; }

    /// A finger went down at a screen position (pixels from the lower-left).
    void PressFinger(int fingerId, Vector2 position);
    void MoveFinger(int fingerId, Vector2 position);
    void ReleaseFinger(int fingerId, Vector2 position);
    /// The system took the finger away (a call, a gesture of the system).
    void CancelFinger(int fingerId);

    /// The back key (Escape on a desktop, the system's back button on a phone) was pressed.
    void PressBack() { backQueued_ = true; }
    /// Whether the back key was pressed since the last frame; true for this one frame.
    [[nodiscard]] bool BackPressed() const { return backPressed_; }

    /// Engine side: applies the finger and key events that arrived since the last frame.
    void BeginFrame();

private:
    enum class EventKind { Press, Move, Release, Cancel };
    struct FingerEvent {
        EventKind kind;
        int fingerId;
        Vector2 position;
    };

    Touch* FindTouch(int fingerId);
    /// Applies one event; false when it must wait for the next frame.
    bool Apply(const FingerEvent& event);

    std::vector<Touch> touches_;
    std::vector<FingerEvent> queued_;
    std::vector<FingerEvent> deferred_;
    std::vector<int> changedThisFrame_;
    std::vector<int> blockedThisFrame_;
    bool backQueued_ = false;
    bool backPressed_ = false;
};

}  // namespace engine
