#pragma once

#include "tests/window/WindowLook.h"

/// Where things are on the game's screen, in units of the 1080 x 1920 reference layout (see
/// `Spot`), for a 9:16 window without unsafe margins. Frames of popups are those their builders
/// give their shells; buttons are the middles of what a player would press.
namespace orchard::testing::layout {

// The HUD and the box.
inline constexpr Spot kSettingsButton{990.0f, 90.0f};
inline constexpr Area kSettingsButtonArea{925.0f, 25.0f, 1055.0f, 155.0f};
/// The next fruit in its bubble at the top, and the ring of evolution between the bottom row's
/// buttons: the ranking (a trophy), the skins, the shop (a bag) and the debug tools (a bug).
inline constexpr Area kNextFruit{770.0f, 80.0f, 850.0f, 150.0f};
inline constexpr Area kEvolutionRing{430.0f, 1520.0f, 650.0f, 1740.0f};
inline constexpr Spot kRankingButton{110.0f, 1630.0f};
#if ORCHARD_DEVELOPMENT
inline constexpr Spot kShopButton{796.0f, 1630.0f};
inline constexpr Spot kDebugButton{970.0f, 1630.0f};
#else
// Alone on the right of the ring, the shop balances the pair on its left.
inline constexpr Spot kShopButton{884.0f, 1630.0f};
#endif
/// Inside the walls, from the top of the box down to the floor.
inline constexpr Area kBox{216.0f, 490.0f, 864.0f, 1486.0f};
/// The box below where the first game's hint on aiming shows; the pile of a lost game fills it.
inline constexpr Area kBoxBelowTheHint{216.0f, 1060.0f, 864.0f, 1486.0f};
/// The lowest band of the box, where a first fruit comes to rest.
inline constexpr Area kFloorBand{216.0f, 1380.0f, 864.0f, 1484.0f};
inline constexpr Spot kBoxMiddle{540.0f, 1000.0f};
/// Just above the floor in the middle: on whatever fruit lies lowest in a pile dropped there.
inline constexpr Spot kLowestInTheMiddle{540.0f, 1450.0f};
/// The backdrop's strip along the left edge, beside every popup's panel.
inline constexpr Area kLeftMargin{0.0f, 300.0f, 60.0f, 1600.0f};

// The settings popup.
inline constexpr Area kSettingsFrame{90.0f, 280.0f, 990.0f, 1680.0f};
inline constexpr Spot kSettingsClose{944.0f, 324.0f};
inline constexpr Spot kSettingsPlay{540.0f, 1496.0f};
inline constexpr Area kSettingsTitle{400.0f, 270.0f, 680.0f, 336.0f};
/// The first row (music): its icon at the reader's start, its label after it.
inline constexpr Area kMusicIcon{190.0f, 490.0f, 280.0f, 570.0f};
inline constexpr Area kMusicIconRightToLeft{800.0f, 490.0f, 890.0f, 570.0f};
inline constexpr Area kMusicLabel{300.0f, 500.0f, 480.0f, 564.0f};
inline constexpr Spot kLanguageField{730.0f, 994.0f};
/// The open language list: its rows from the top of what it shows, and where to drag it.
inline constexpr Spot kFirstListedLanguage{730.0f, 1116.0f};
inline constexpr Area kLanguageList{580.0f, 1080.0f, 880.0f, 1660.0f};
inline constexpr Spot kListLowerEnd{730.0f, 1600.0f};
inline constexpr Spot kListUpperEnd{730.0f, 1130.0f};

// The debug tools.
inline constexpr Area kDebugFrame{70.0f, 370.0f, 1010.0f, 1590.0f};
inline constexpr Spot kDebugClose{964.0f, 414.0f};
inline constexpr Spot kDebugAddCoins{744.0f, 776.0f};
inline constexpr Spot kDebugRanking{334.0f, 1114.0f};

// The shop: the cards of the first two skins (classic, glasses) with the button of each, the
// free-coin claim under them, and the question whether to buy.
inline constexpr Area kShopFrame{60.0f, 170.0f, 1020.0f, 1790.0f};
inline constexpr Spot kShopClose{974.0f, 214.0f};
inline constexpr Spot kShopFreeCoins{540.0f, 1550.0f};
inline constexpr Spot kClassicCardButton{753.0f, 620.0f};
inline constexpr Area kClassicCardButtonArea{663.0f, 590.0f, 843.0f, 650.0f};
inline constexpr Spot kGlassesCardButton{753.0f, 950.0f};
inline constexpr Area kGlassesCardButtonArea{663.0f, 920.0f, 843.0f, 980.0f};
inline constexpr Area kAlertFrame{100.0f, 620.0f, 980.0f, 1340.0f};
inline constexpr Spot kAlertYes{734.0f, 1170.0f};

// The ranking popup.
inline constexpr Area kRankingFrame{70.0f, 315.0f, 1010.0f, 1645.0f};
inline constexpr Spot kRankingClose{964.0f, 359.0f};

// The game service's screen of leaderboards, drawn over the game, and its close button.
inline constexpr Spot kLeaderboardsClose{540.0f, 1826.0f};
inline constexpr Area kLeaderboardsCloseArea{420.0f, 1800.0f, 660.0f, 1850.0f};

// The last chance, the rewarded video it offers, and the letter box of its sequence.
inline constexpr Area kLastChanceFrame{90.0f, 370.0f, 990.0f, 1590.0f};
inline constexpr Spot kLastChanceWatch{540.0f, 1290.0f};
inline constexpr Spot kLastChanceNoThanks{540.0f, 1474.0f};
inline constexpr Area kRewardCountdown{290.0f, 190.0f, 790.0f, 240.0f};
inline constexpr Area kAdFoot{0.0f, 1760.0f, 1080.0f, 1900.0f};
inline constexpr Spot kAdClose{880.0f, 94.0f};
inline constexpr Area kLetterBoxTop{0.0f, 40.0f, 1080.0f, 300.0f};

// The message that a video could not be shown.
inline constexpr Area kNetworkStatusFrame{100.0f, 530.0f, 980.0f, 1430.0f};
inline constexpr Spot kNetworkStatusRetry{540.0f, 1256.0f};

// The game over.
inline constexpr Area kGameoverFrame{70.0f, 170.0f, 1010.0f, 1790.0f};
inline constexpr Spot kGameoverRestart{540.0f, 1644.0f};

}  // namespace orchard::testing::layout
