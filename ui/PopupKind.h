#pragma once

namespace orchard {

/// The popups, each with its slot in the popup container.
enum class PopupKind : int {
    PopupSettings = 0,
    PopupGameover,
    PopupLastChance,
    PopupDebug,
    PopupRanking,
    PopupShop,
    PopupReview,
    PopupLoading,
    PopupNetworkStatus,
    PopupAlert = 9,
    End = 10
};

}  // namespace orchard
