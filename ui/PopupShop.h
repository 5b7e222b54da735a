#pragma once

#include "ui/Popup.h"

namespace engine {
class Button;
class Task;
class Text;
}  // namespace engine

namespace orchard {

class TabControl;
class VariableInt;

/// The shop's pages, by the index of their tab.
enum class ShopKind : int { Skin = 0 };

/// The skin shop: a card per skin on its skin page (`CoinProductBehaviour` and `SkinBehaviour`),
/// the coin balance, and the same free-coin claim as the game over. The balance shown counts from
/// what the coin displays showed last (`CoinPrev`) to the balance in a second of real time, and
/// hands it on to them at the end, so the HUD's counter follows once the shop closes. The banner
/// ad makes way while the shop is open.
class PopupShop : public Popup {
public:
    static constexpr float kCountUpSeconds = 1.0f;

    struct Setup {
        engine::Button* closeButton = nullptr;
        TabControl* tabControl = nullptr;
        engine::Text* coinText = nullptr;
        VariableInt* coin = nullptr;
        /// The balance the coin displays showed last.
        VariableInt* coinPrev = nullptr;
    };

    explicit PopupShop(Setup setup) : setup_(setup) {}

    /// Shows the page of `kind`.
    void Navigate(ShopKind kind);
    /// Shows the page of `kind` with its list scrolled to item `content`; an item the list does
    /// not have leaves it where it is.
    void Navigate(ShopKind kind, int content);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CloseClick();
    /// Shows the balance the displays showed last and counts on from there when it has changed.
    void ShowCoin();
    engine::Task Co_CountUp();

    Setup setup_;
    bool countingUp_ = false;
};

}  // namespace orchard
