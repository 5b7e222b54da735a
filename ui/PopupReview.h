#pragma once

#include <string>

#include "ui/Popup.h"

namespace engine {
class Button;
}

namespace orchard {

class CloudData;

/// The request to rate the game, over the game-over popup after some finished games. Rating
/// opens the game's store page and, once the page really opened, marks the account record as
/// reviewed, which ends the requests for good; later only closes it, so it asks again.
class PopupReview : public Popup {
public:
    struct Setup {
        CloudData* cloudData = nullptr;
        engine::Button* laterButton = nullptr;
        engine::Button* evaluateButton = nullptr;
        /// The store page's address; empty when the data named none.
        std::string storeAddress;
    };

    explicit PopupReview(Setup setup) : setup_(std::move(setup)) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Evaluate();

    Setup setup_;
};

}  // namespace orchard
