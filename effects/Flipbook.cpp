/*
 * Runs two clocks, one for the whole run and one for the current picture. `Restart` must come
 * before `Advance`, since it works out the time per picture and the factor that maps the run onto
 * 0 to 1 for the alpha curve.
 */
#include "effects/Flipbook.h"

namespace orchard {

Flipbook::Flipbook(std::vector<std::shared_ptr<const engine::Sprite>> sprites, float duration, engine::Curve alphaCurve)
    : sprites_(std::move(sprites)), duration_(duration), alphaCurve_(std::move(alphaCurve)) {}

std::shared_ptr<const engine::Sprite> Flipbook::Restart() {
    tick_ = 0.0f;
    tickPerFrame_ = 0.0f;
    currentFrame_ = 0;
    // Four pictures over 0.4 seconds get 0.1 each.
    timePerFrame_ = sprites_.empty() ? duration_ : duration_ / static_cast<float>(sprites_.size());
    reverse_ = duration_ > 0.0f ? 1.0f / duration_ : 0.0f;
    return sprites_.empty() ? nullptr : sprites_.front();
}

Flipbook::Step Flipbook::Advance(float step, bool loop) {
    for (;;) {
        tickPerFrame_ += step;
        tick_ += step;
        if (tick_ >= duration_) {
            tick_ = 0.0f;
            if (!loop) return {true, nullptr, 0.0f};
            continue;
        }
        Step result;
        if (tickPerFrame_ >= timePerFrame_) {
            tickPerFrame_ = 0.0f;
            ++currentFrame_;
            if (currentFrame_ >= static_cast<int>(sprites_.size())) {
                if (!loop) return {true, nullptr, 0.0f};
                // The first picture is passed over: the last one stays until the index moves on to
                // 1.
                currentFrame_ = 0;
                continue;
            }
            result.show = sprites_[static_cast<std::size_t>(currentFrame_)];
        }
        result.alpha = alphaCurve_.Evaluate(reverse_ * tick_);
        return result;
    }
}

}  // namespace orchard
