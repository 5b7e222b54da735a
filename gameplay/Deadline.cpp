/*
 * Times how long each fruit inside a trigger region stays above a line, and ends the game when one
 * stays too long. The trigger callbacks add and remove timers, while the physics step advances or
 * resets them. Timers stay sorted by object id, so finding one and placing a new one share a
 * binary search.
 */
#include "gameplay/Deadline.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/Services.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"

namespace orchard {

namespace {
constexpr std::size_t kExpectedTracked = 64;
}  // namespace

Deadline::Deadline(engine::Transform& deadlinePosition) : deadlinePosition_(deadlinePosition) { timers_.reserve(kExpectedTracked); }

float Deadline::DeadlineY() const { return deadlinePosition_.LocalPosition().y; }

bool Deadline::IsAbove(const Fruit& fruit) const {
    const engine::Transform& transform = fruit.GetTransform();
    return IsAbove(transform.LocalPosition().y, transform.LocalScale().y);
}

// The scale serves as the distance from centre to lowest point: with the line at 4, a fruit of
// scale 0.5 counts from height 4.5.
bool Deadline::IsAbove(float localY, float scaleY) const { return localY >= scaleY + DeadlineY(); }

std::vector<Deadline::Timer>::iterator Deadline::Slot(int objectId) {
    return std::lower_bound(timers_.begin(), timers_.end(), objectId, [](const Timer& timer, int id) { return timer.objectId < id; });
}

void Deadline::Track(engine::Collider& other) {
    const int id = other.GetObject().InstanceId();
    Fruit* fruit = Fruit::Find(id);
    if (fruit == nullptr) return;
    const auto at = Slot(id);
    // Enter and stay both lead here; leaving the present entry alone keeps the time it has
    // gathered.
    if (at != timers_.end() && at->objectId == id) return;
    timers_.insert(at, Timer{id, 0.0f, fruit});
}

void Deadline::OnTriggerEnter(engine::Collider& other) { Track(other); }

// Also takes back fruits that stayed in the region after the tracking was cleared.
void Deadline::OnTriggerStay(engine::Collider& other) { Track(other); }

void Deadline::OnTriggerExit(engine::Collider& other) {
    const int id = other.GetObject().InstanceId();
    if (Fruit* fruit = Fruit::Find(id)) fruit->SetDeadlineFlag(false);
    const auto at = Slot(id);
    if (at == timers_.end() || at->objectId != id) return;
    at->fruit->SetDeadlineFlag(false);
    timers_.erase(at);
}

void Deadline::FixedUpdate() {
    const float step = engine::GetTime().FixedDeltaTime();
    bool lost = false;
    for (Timer& timer : timers_) {
        Fruit& fruit = *timer.fruit;
        if (!IsAbove(fruit)) {
            // One step below the line loses all the time gathered: after 2.9 s, the fruit needs
            // more than 3 s again.
            timer.Tick = 0.0f;
            fruit.SetDeadlineFlag(false);
            continue;
        }
        timer.Tick += step;
        if (timer.Tick > kWarnAfter) {
            fruit.SetDeadlineFlag(true);
            fruit.SetState(FruitState::Deadline);
        }
        // Once per step is enough: a second call would only reopen what the first opened.
        if (timer.Tick > kLoseAfter && !lost) {
            lost = true;
            if (GameManager* game = GameManager::Instance()) game->LoseGame();
        }
    }
    // Clearing waits until the loop is over, so a request made during it cannot empty the list
    // being walked.
    if (clearFlag_) {
        clearFlag_ = false;
        timers_.clear();
    }
}

}  // namespace orchard
