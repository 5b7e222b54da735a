/*
 * Moves two bars between fixed resting places and the screen heights of two world markers.
 * OnEnable works out both paths once, LetterboxIn and LetterboxOut choose a direction, and Update
 * moves the bars each frame until Advance reports the end. Each direction has its own tick and
 * callbacks, while the duration is shared and belongs to the latest call.
 */
#include "ui/LetterBox.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameManager.h"

namespace orchard {

void LetterBox::OnEnable() {
    inTick_ = 0.0f;
    outTick_ = 0.0f;
    canvas_ = engine::GetScenes().FindComponent<engine::Canvas>();
    // Screen points are pixels and the bars use canvas units: at a scale factor of 2, pixel 1000
    // becomes 500.
    const float toCanvas = canvas_ ? 1.0f / canvas_->ScaleFactor() : 1.0f;
    const engine::Camera* camera = engine::Camera::Main();
    const auto screenY = [&](const engine::Transform* target) {
        return camera && target ? camera->WorldToScreenPoint(target->Position()).y * toCanvas : 0.0f;
    };
    const float topY = screenY(setup_.topTarget);
    const float bottomY = screenY(setup_.bottomTarget);
    in_ = {{0.0f, kTopRestY}, {0.0f, topY}, {0.0f, kBottomRestY}, {0.0f, bottomY}};
    out_ = {{0.0f, topY}, {0.0f, kTopRestY}, {0.0f, bottomY}, {0.0f, kBottomRestY}};
}

void LetterBox::LetterboxIn(float duration, std::optional<engine::Listener<>> callback) {
    engine::Log::Info("LetterboxIn");
    outFlag_ = false;
    duration_ = duration;
    if (callback) inCallback_.AddListener(*callback);
    inFlag_ = true;
    if (setup_.hint) setup_.hint->SetActive(true);
}

void LetterBox::LetterboxOut(float duration, std::optional<engine::Listener<>> callback) {
    inFlag_ = false;
    duration_ = duration;
    if (callback) outCallback_.AddListener(*callback);
    outFlag_ = true;
}

void LetterBox::Update() {
    const GameManager* game = GameManager::Instance();
    // Returning before any tick is advanced holds a slide in place, and it goes on from there
    // later.
    if (game == nullptr || game->IsApplicationBackground() || !game->LastChanceSequenceFlag()) return;
    if (inFlag_) {
        if (Advance(inTick_, in_, inCallback_)) inFlag_ = false;
    } else if (outFlag_ && Advance(outTick_, out_, outCallback_)) {
        outFlag_ = false;
        if (setup_.hint) setup_.hint->SetActive(false);
    }
}

bool LetterBox::Advance(float& tick, const Slide& slide, engine::Event<>& callback) {
    tick += engine::GetTime().UnscaledDeltaTime();
    // A duration of 0 or less finishes on the first frame and never reaches the division below.
    if (tick > duration_ || duration_ <= 0.0f) {
        tick = 0.0f;
        Place(slide, 1.0f);
        // The bars are in their final place before the callbacks run, and the listeners are
        // dropped afterwards so that the next slide does not call them again.
        callback.Invoke();
        callback.RemoveAllListeners();
        return true;
    }
    // With a duration of 0.5, a tick of 0.25 gives 0.5, so each bar is halfway along its path.
    Place(slide, std::clamp(tick / duration_, 0.0f, 1.0f));
    return false;
}

void LetterBox::Place(const Slide& slide, float t) {
    if (setup_.topPanel) setup_.topPanel->SetAnchoredPosition(engine::Lerp(slide.topFrom, slide.topTo, t));
    if (setup_.bottomPanel) setup_.bottomPanel->SetAnchoredPosition(engine::Lerp(slide.bottomFrom, slide.bottomTo, t));
}

}  // namespace orchard
