#include "gameplay/CatIdle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Services.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace orchard {

namespace {

// Slower aim moves than this are a finger resting, not a look.
constexpr float kNoticedSpeed = 0.3f;
// How quickly the head comes round to where the cat looks, per second.
constexpr float kGazeRate = 10.0f;
// Waits between blinks and between flicks, seconds: long enough apart to feel idle, short enough
// that a player aiming for a few seconds sees one.
constexpr float kBlinkWaitMin = 2.0f;
constexpr float kBlinkWaitMax = 5.0f;
constexpr float kSecondBlinkChance = 0.3f;
constexpr float kSecondBlinkWait = 0.18f;
constexpr float kFlickWaitMin = 3.0f;
constexpr float kFlickWaitMax = 7.0f;
// The slow sway under the flicks.
constexpr float kSwayDegrees = 4.0f;
constexpr float kSwaySeconds = 3.2f;
constexpr std::uint64_t kSeed = 0x0CA7;

}  // namespace

CatIdle::CatIdle(Parts parts) : parts_(std::move(parts)), random_(kSeed) {}

void CatIdle::Start() {
    lastX_ = GetTransform().Position().x;
    eyesRest_ = parts_.eyes->GetTransform().LocalPosition();
    untilBlink_ = random_.Range(kBlinkWaitMin, kBlinkWaitMax);
    untilFlick_ = random_.Range(kFlickWaitMin, kFlickWaitMax);
}

void CatIdle::Update() {
    const float deltaTime = engine::GetTime().DeltaTime();
    if (deltaTime <= 0.0f) return;
    clock_ += deltaTime;
    Look(deltaTime);
    Blink(deltaTime);
    SwishTail(deltaTime);
}

void CatIdle::Look(float deltaTime) {
    const float x = GetTransform().Position().x;
    const float speed = (x - lastX_) / deltaTime;
    lastX_ = x;
    if (std::abs(speed) > kNoticedSpeed) {
        lookTarget_ = std::clamp(speed / kFullGazeSpeed, -1.0f, 1.0f);
        lookHold_ = kLookHold;
    } else if ((lookHold_ -= deltaTime) <= 0.0f) {
        lookTarget_ = 0.0f;
    }
    gaze_ += (lookTarget_ - gaze_) * std::min(1.0f, deltaTime * kGazeRate);
    // Looking right turns the head clockwise, towards the right.
    parts_.head->SetLocalEulerAngles({0.0f, 0.0f, -gaze_ * kHeadTurn});
    parts_.eyes->GetTransform().SetLocalPosition({eyesRest_.x + gaze_ * kEyeSlide, eyesRest_.y, eyesRest_.z});
}

void CatIdle::Blink(float deltaTime) {
    if (eyesShut_) {
        if ((blinkLeft_ -= deltaTime) > 0.0f) return;
        ShutEyes(false);
        if (secondBlinkDue_) {
            secondBlinkDue_ = false;
            untilBlink_ = kSecondBlinkWait;
        } else {
            secondBlinkDue_ = random_.Value() < kSecondBlinkChance;
            untilBlink_ = random_.Range(kBlinkWaitMin, kBlinkWaitMax);
        }
        return;
    }
    if ((untilBlink_ -= deltaTime) > 0.0f) return;
    ShutEyes(true);
    blinkLeft_ = kBlinkSeconds;
}

void CatIdle::ShutEyes(bool shut) {
    eyesShut_ = shut;
    parts_.eyes->SetSprite(shut ? parts_.eyesShut : parts_.eyesOpen);
}

void CatIdle::SwishTail(float deltaTime) {
    if (flick_ < 0.0f && (untilFlick_ -= deltaTime) <= 0.0f) flick_ = 0.0f;
    if (flick_ >= 0.0f && (flick_ += deltaTime) >= kFlickSeconds) {
        flick_ = -1.0f;
        untilFlick_ = random_.Range(kFlickWaitMin, kFlickWaitMax);
    }
    parts_.tail->SetLocalEulerAngles({0.0f, 0.0f, TailAngle()});
}

float CatIdle::TailAngle() const {
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    float angle = kSwayDegrees * std::sin(kTurn * clock_ / kSwaySeconds);
    if (flick_ >= 0.0f) {
        // Out and back once, dying away: a flick, not a wag.
        const float through = flick_ / kFlickSeconds;
        angle += kFlickDegrees * std::sin(kTurn * through) * (1.0f - through);
    }
    return angle;
}

}  // namespace orchard
