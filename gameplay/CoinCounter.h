#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Task;
class Text;
}  // namespace engine

namespace orchard {

class VariableInt;

/// The HUD's coin balance. It shows `CoinPrev`, the balance the coin displays showed last, and
/// counts to each new value of it over `kCountSeconds` of game time: a payment raises `Coin` at
/// once, and the counter follows when its coins arrive.
class CoinCounter : public engine::Component {
public:
    static constexpr float kCountSeconds = 1.0f;

    CoinCounter(engine::Text& text, VariableInt& shownBalance) : text_(text), shownBalance_(shownBalance) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CountTo(std::int32_t balance);
    void Show(std::int32_t balance);
    engine::Task Co_Count();

    engine::Text& text_;
    VariableInt& shownBalance_;
    std::int32_t shown_ = 0;
    std::int32_t from_ = 0;
    std::int32_t to_ = 0;
    float tick_ = 0.0f;
    bool counting_ = false;
};

}  // namespace orchard
