#pragma once

#include "engine/core/Component.h"
#include "ui/CoinProduct.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace orchard {

class LocalizedString;

/// The buy side of a skin card: it shows its product's name, banner and price from the shop's
/// catalogue whenever it is shown, and its buy button asks in the alert before anything is
/// bought. Too few coins, a skin owned already or a product the catalogue lacks get a message
/// instead, and nothing is bought.
class CoinProductBehaviour : public engine::Component {
public:
    struct Setup {
        engine::Button* purchaseButton = nullptr;
        /// Shows the product's name, a row of the text table.
        LocalizedString* displayText = nullptr;
        engine::Image* banner = nullptr;
        engine::Text* priceText = nullptr;
        CoinProductKind kind = CoinProductKind::basic_skin;
    };

    explicit CoinProductBehaviour(Setup setup) : setup_(setup) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy();
    void ConfirmPurchase();

    Setup setup_;
};

}  // namespace orchard
