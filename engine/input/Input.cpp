/*
 * Turns queued finger events into one frame's list of touches. The feed methods just append to a
 * queue; BeginFrame drops fingers that finished, resets the rest, then hands the events in arrival
 * order to Apply, which updates a touch, ignores the event or refuses it. A refused event and the
 * later ones of the same finger go back into the queue for the next frame, so one finger's events
 * keep their order while other fingers carry on.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr std::size_t kExpectedFingers = 10;
constexpr std::size_t kExpectedEventsPerFrame = 64;

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

Input::Input() {
    touches_.reserve(kExpectedFingers);
    queued_.reserve(kExpectedEventsPerFrame);
    deferred_.reserve(kExpectedEventsPerFrame);
    changedThisFrame_.reserve(kExpectedFingers);
    blockedThisFrame_.reserve(kExpectedFingers);
}

void Input::PressFinger(int fingerId, Vector2 position) { queued_.push_back({EventKind::Press, fingerId, position}); }
void Input::MoveFinger(int fingerId, Vector2 position) { queued_.push_back({EventKind::Move, fingerId, position}); }
void Input::ReleaseFinger(int fingerId, Vector2 position) { queued_.push_back({EventKind::Release, fingerId, position}); }
void Input::CancelFinger(int fingerId) { queued_.push_back({EventKind::Cancel, fingerId, {}}); }

// The pointer goes into touches_, so it is valid until an element is added or erased; null means
// the finger is not down.
Touch* Input::FindTouch(int fingerId) {
    const auto it = std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::BeginFrame() {
    // Runs before the events are applied, so a finger id that ended last frame can be pressed
    // again as a new touch.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    changedThisFrame_.clear();
    blockedThisFrame_.clear();
    backPressed_ = std::exchange(backQueued_, false);
    // Events held back last frame come first, in their order, then the new ones.
    deferred_.swap(queued_);
    deferred_.insert(deferred_.end(), queued_.begin(), queued_.end());
    queued_.clear();
    for (const FingerEvent& event : deferred_) {
        // Once one event of a finger waits, its later events wait behind it.
        if (Contains(blockedThisFrame_, event.fingerId) || !Apply(event)) {
            if (!Contains(blockedThisFrame_, event.fingerId)) blockedThisFrame_.push_back(event.fingerId);
            // Pushed during this call, so held events stand ahead of whatever is fed before the
            // next one.
            queued_.push_back(event);
        }
    }
    deferred_.clear();
}

bool Input::Apply(const FingerEvent& event) {
    Touch* touch = FindTouch(event.fingerId);
    const bool touchedThisFrame = Contains(changedThisFrame_, event.fingerId);
    switch (event.kind) {
        case EventKind::Press:
            // When a release and a new press arrive together, the ended touch is still listed and
            // already changed, so the press waits and shows as Began next frame.
            if (touch) return !touchedThisFrame;  // a second press of a finger that is down means nothing
            touches_.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
            break;
        case EventKind::Move:
            if (!touch) return true;
            // Sums the frame's moves: from x 10, moves to 14 and then 20 give a delta of 4 + 6 =
            // 10.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // A finger pressed this frame stays Began even if it also moves.
            if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
            break;
        case EventKind::Release:
        case EventKind::Cancel:
            if (!touch) return true;
            // The frame that saw the finger go down or move shows that; the end comes next frame.
            if (touchedThisFrame) return false;
            if (event.kind == EventKind::Release) {
                touch->deltaPosition = event.position - touch->position;
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
            } else {
                touch->phase = TouchPhase::Canceled;
            }
            break;
    }
    if (!touchedThisFrame) changedThisFrame_.push_back(event.fingerId);
    return true;
}

}  // namespace engine
