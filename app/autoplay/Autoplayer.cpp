/*
 * Runs two endless tasks that share one finger. Co_Play waits a moment, scores landing spots for
 * the held fruit with ChooseDropX, then presses, slides and releases over several frames.
 * Co_Answer asks PopupAnswers for a point to tap and skips its turn while fingerDown_ says a slide
 * is under way. Both draw from the same random_, so an added or removed draw changes the choices
 * that follow for a given seed.
 */
#include "app/autoplay/Autoplayer.h"

#include <cmath>
#include <limits>

#include "engine/Services.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "gameplay/Deadline.h"
#include "gameplay/Fruit.h"
#include "gameplay/GameManager.h"
#include "ui/PopupManager.h"

namespace orchard {

namespace {

constexpr int kCandidates = 41;
// Scores are in world units of height: a landing on the same kind wins over bare floor up to about
// 6 units lower.
constexpr float kSameKindBonus = 6.0f;
constexpr float kNeighbourKindBonus = 1.0f;
constexpr float kDeadlineMargin = 1.5f;
// Twice the same-kind bonus, so a match too near the deadline still ends 6 below its plain height
// score.
constexpr float kDeadlinePenalty = 12.0f;
constexpr float kTieJitter = 0.05f;

struct Landing {
    float height;
    const Fruit* on;  // nullptr: the floor or nothing in the way
};

/// Where a circle of `radius` dropped at `x` first touches a fruit: the highest contact below it.
Landing LandingAt(float x, float radius, float floorY, const Fruit* held) {
    // Heights here are those of the dropped circle's centre at contact, so resting on the floor
    // means one radius above it.
    Landing landing{floorY + radius, nullptr};
    for (const Fruit* fruit : Fruit::ActivatedFruits()) {
        if (fruit == held) continue;
        const engine::Vector3 center = fruit->GetTransform().Position();
        const float reach = fruit->GetTransform().LossyScale().x + radius;
        const float dx = center.x - x;
        if (std::abs(dx) >= reach) continue;
        // Pythagoras on the line between the centres: with reach 1.0 and dx 0.6 the dropped centre
        // stops 0.8 above the other. The check on reach above keeps the root's argument positive.
        const float height = center.y + std::sqrt(reach * reach - dx * dx);
        if (height > landing.height) landing = {height, fruit};
    }
    return landing;
}

}  // namespace

void Autoplayer::Start() {
    StartTask(Co_Play());
    StartTask(Co_Answer());
}

// The game must hold a current fruit, which Co_Play checks first. The 41 candidates span the drop
// range less one radius at both ends, 40 equal gaps apart before they are rounded to aim steps.
float Autoplayer::ChooseDropX(const GameManager& game) {
    const Fruit* held = game.CurrentFruit();
    const float radius = held->GetTransform().LossyScale().x;
    const float minX = game.DropLeftX() + radius;
    const float maxX = game.DropRightX() - radius;
    const float floorY = game.BottomY();
    const float deadlineY = game.GetDeadline().GetTransform().Position().y;
    const int heldKind = static_cast<int>(held->Kind());

    float bestX = 0.0f;
    float bestScore = -std::numeric_limits<float>::max();
    for (int i = 0; i < kCandidates; ++i) {
        const float x = GameManager::AimStepNearest(minX + (maxX - minX) * static_cast<float>(i) / (kCandidates - 1));
        const Landing landing = LandingAt(x, radius, floorY, held);
        // Lower landings score higher; the jitter of at most 0.05 picks among spots of nearly
        // equal height.
        float score = -landing.height + random_.Range(0.0f, kTieJitter);
        if (landing.on) {
            const int kind = static_cast<int>(landing.on->Kind());
            if (kind == heldKind) score += kSameKindBonus;
            else if (std::abs(kind - heldKind) == 1) score += kNeighbourKindBonus;
        }
        // The fruit's top counts here, not its centre.
        if (landing.height + radius > deadlineY - kDeadlineMargin) score -= kDeadlinePenalty;
        if (score > bestScore) {
            bestScore = score;
            bestX = x;
        }
    }
    return bestX;
}

engine::Task Autoplayer::Co_Play() {
    engine::Input& input = engine::GetInput();
    for (;;) {
        co_await engine::WaitSeconds(random_.Range(kShortestThought, kLongestThought));
        GameManager* game = GameManager::Instance();
        const engine::Camera* camera = engine::Camera::Main();
        if (game == nullptr || camera == nullptr) continue;
        // Going round again passes through the wait at the top of the loop, so a refused turn does
        // not spin within one frame.
        if (game->CurrentFruit() == nullptr || PopupManager::IsOpenPopup() || game->DuringLastChance()) continue;
        const float targetX = ChooseDropX(*game);
        // From a step too, so every point of the slide lies apart from the last one on the screen
        // and arrives as a move.
        const float startX = GameManager::AimStepNearest(game->LastDropPosition().x);
        const float y = game->DropY();
        const auto screen = [&](float x) {
            const engine::Vector3 point = camera->WorldToScreenPoint({x, y, 0.0f});
            return engine::Vector2{point.x, point.y};
        };
        // Set before the press and cleared after the release, so Co_Answer keeps off the finger
        // across all the waits between.
        fingerDown_ = true;
        input.PressFinger(kFingerId, screen(startX));
        // Frames 1 to 11 cover 1/12 to 11/12 of the way: from 0 to 1.2 the finger goes 0.1, 0.2
        // and so on to 1.1.
        for (int frame = 1; frame < kSlideFrames; ++frame) {
            co_await engine::NextFrame();
            const float t = static_cast<float>(frame) / kSlideFrames;
            input.MoveFinger(kFingerId, screen(startX + (targetX - startX) * t));
        }
        co_await engine::NextFrame();
        // The last move uses targetX itself, so rounding in the slide cannot shift the drop, and
        // the release follows a frame later at the same point.
        input.MoveFinger(kFingerId, screen(targetX));
        co_await engine::NextFrame();
        input.ReleaseFinger(kFingerId, screen(targetX));
        fingerDown_ = false;
    }
}

engine::Task Autoplayer::Co_Answer() {
    engine::Input& input = engine::GetInput();
    for (;;) {
        // Unscaled, since popups pause the game and a scaled wait would not end under them.
        co_await engine::WaitUnscaledSeconds(random_.Range(kShortestThought, kLongestThought));
        if (fingerDown_) continue;
        const std::optional<engine::Vector2> tap = answers_.Choose(random_, GameManager::Instance(), engine::GetTime().UnscaledTime());
        if (!tap) continue;
        input.PressFinger(kFingerId, *tap);
        co_await engine::NextFrame();
        input.ReleaseFinger(kFingerId, *tap);
    }
}

}  // namespace orchard
