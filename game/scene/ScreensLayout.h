#pragma once
// The designer's layout of the screens and the HUD: sort orders, fade times, places, sizes, type
// and colours. Positions are reference pixels of the 1080 x 1920 canvas. On a 9:16 phone the
// board leaves a band of about 288 units above and below it; the HUD lives in those bands.
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/ui/looks/LookShades.h"

namespace game::scene::layout {

// Sort orders: the HUD under every screen, popups over screens, the recording hand over all.
inline constexpr int kHudSortOrder = 0;
inline constexpr int kGameplaySortOrder = 100;
inline constexpr int kTutorialSortOrder = 105;
inline constexpr int kGameoverSortOrder = 110;
inline constexpr int kFocusRingSortOrder = 50;    // over the board, under every screen
inline constexpr int kMenuButtonSortOrder = 120;  // over the game-over card, under the menu
inline constexpr int kMenuSortOrder = 800;
inline constexpr int kNoticeSortOrder = 900;  // over every screen, under the hand
inline constexpr int kHandSortOrder = 1000;

// Fades, seconds.
inline constexpr float kScreenShowTime = 0.3f;
inline constexpr float kScreenCloseTime = 0.3f;
inline constexpr float kPopupShowTime = 0.35f;

// Palette: calm dark blues, so the tiles' colours carry the screen; the other looks recolour it.
inline constexpr engine::Color kTextColor = looks::kText.dark;
inline constexpr engine::Color kMutedTextColor = looks::kMutedText.dark;
inline constexpr engine::Color kAccentColor = looks::kAccent.dark;  // gold: records, combos
inline constexpr engine::Color kButtonColor = looks::kButton.dark;  // warm orange against the blues
inline constexpr engine::Color kPillColor = looks::kPill.dark;
inline constexpr engine::Color kCardColor = looks::kCard.dark;
inline constexpr engine::Color kDimColor = looks::kDim.dark;
inline constexpr engine::Color kBannerColor = looks::kSignal.dark;  // gold, apart from every tile colour
inline constexpr engine::Color kBannerTextColor = looks::kSignalText.dark;
inline constexpr engine::Color kBackgroundTint = looks::kBackgroundTint.dark;  // multiplies the gradient sprite
inline constexpr engine::Color kStarEffectColor = looks::kStar.dark;

// Gameplay screen: score and best at the top, the taps pill at the bottom.
inline constexpr engine::Vector2 kScorePosition{0, -110};  // from the top centre
inline constexpr engine::Vector2 kScoreSize{660, 150};     // clear of the menu button
inline constexpr float kScoreFontSize = 128;
inline constexpr engine::Vector2 kBestPosition{0, -215};  // its box just under the score's
inline constexpr engine::Vector2 kBestSize{660, 60};
inline constexpr float kBestFontSize = 46;
inline constexpr engine::Vector2 kTapsPillPosition{0, 150};  // from the bottom centre
inline constexpr engine::Vector2 kTapsPillSize{460, 104};
inline constexpr float kTapsFontSize = 52;
// The stars land beside the counter's star, a little left of the pill's centre.
inline constexpr engine::Vector2 kStarTargetOffset{40, 0};

// The line that tells a failed save, under the taps counter.
inline constexpr engine::Vector2 kNoticePosition{0, 50};  // from the bottom centre
inline constexpr engine::Vector2 kNoticeSize{980, 64};
inline constexpr float kNoticeFontSize = 40;
inline constexpr float kNoticeCornerRadius = 20;

// The line that says why a tap was refused, over the board's top row.
inline constexpr engine::Vector2 kRefusalPosition{0, 560};  // from the centre
inline constexpr engine::Vector2 kRefusalSize{900, 88};
inline constexpr float kRefusalFontSize = 46;

// The new-highest / eliminated banner: slides in from the left, rests, slides out to the right.
inline constexpr engine::Vector2 kBannerPosition{0, 330};  // from the centre, over the board's upper half
inline constexpr engine::Vector2 kBannerSize{980, 150};
inline constexpr float kBannerFontSize = 60;
inline constexpr float kBannerTravel = 1200;
inline constexpr float kBannerInTime = 0.3f;
inline constexpr float kBannerRestTime = 1.3f;
inline constexpr float kBannerOutTime = 0.3f;

// Combo labels, hidden at rest; ShowCombo flies them from the merge.
inline constexpr int kComboLabelCount = 3;
inline constexpr engine::Vector2 kComboSize{320, 110};
inline constexpr float kComboFontSize = 84;

// Tutorial captions, above the 2 x 2 board.
inline constexpr engine::Vector2 kCaptionPosition{0, 470};
inline constexpr engine::Vector2 kCaptionSize{920, 200};
inline constexpr float kCaptionFontSize = 62;
// The captions' clip: out quickly, back in as the second caption appears 1.3 s later.
inline constexpr float kCaptionOutTime = 0.3f;
inline constexpr float kCaptionBackTime = 1.3f;
inline constexpr float kCaptionInTime = 0.5f;
inline constexpr float kCaptionRise = 30;

// Game-over card.
inline constexpr engine::Vector2 kCardSize{860, 940};
inline constexpr float kCardCornerRadius = 56;
inline constexpr engine::Vector2 kRecordPosition{0, 360};
inline constexpr float kRecordFontSize = 76;
inline constexpr engine::Vector2 kTitlePosition{0, 240};
inline constexpr float kTitleFontSize = 60;
inline constexpr engine::Vector2 kFinalScorePosition{0, 70};
inline constexpr float kFinalScoreFontSize = 72;
inline constexpr engine::Vector2 kFinalBestPosition{0, -40};
inline constexpr float kFinalBestFontSize = 50;
inline constexpr engine::Vector2 kLineSize{780, 100};
inline constexpr engine::Vector2 kButtonPosition{0, -270};
inline constexpr engine::Vector2 kButtonSize{640, 160};
inline constexpr float kButtonFontSize = 66;

// The menu button in the top-left corner, and the menu's card.
inline constexpr engine::Vector2 kMenuButtonPosition{105, -80};  // from the top-left corner
inline constexpr engine::Vector2 kMenuButtonSize{170, 100};
inline constexpr float kMenuButtonFontSize = 44;
inline constexpr engine::Vector2 kMenuCardSize{900, 1300};
inline constexpr float kMenuTitleY = 540;
inline constexpr float kMenuFirstButtonY = 380;  // from the card's centre, each next one lower
inline constexpr float kMenuButtonStep = 150;
inline constexpr engine::Vector2 kMenuItemSize{720, 124};
inline constexpr float kMenuItemFontSize = 50;
inline constexpr engine::Vector2 kMenuTextSize{800, 560};
inline constexpr float kMenuTextY = 110;
inline constexpr float kMenuTextFontSize = 42;
// The best games page: 12 px lines at the smallest window, so nothing there needs to grow.
inline constexpr float kBestGamesFontSize = 48;
inline constexpr engine::Vector2 kBestGamesStatisticsPlace{0, 374};
inline constexpr engine::Vector2 kBestGamesStatisticsSize{800, 192};
inline constexpr float kBestGamesTableY = -4;
inline constexpr float kBestGamesTableHeight = 528;
// Each column's left and right edge from the card's centre: numbers (five characters at most)
// end at the right edge, the dates start at the left one.
inline constexpr std::array<std::array<float, 2>, 4> kBestGamesColumns{
    {{-410, -260}, {-235, -55}, {-30, 120}, {145, 410}}};

// The keyboard's focus ring: four bars round the ringed tile.
inline constexpr float kFocusRingThickness = 12;
inline constexpr engine::Color kFocusRingColor = looks::kSignal.dark;

// World objects of the HUD: the gameplay background far behind the board, the star effect over
// the tiles.
inline constexpr float kBackgroundDepth = 50;
inline constexpr int kBackgroundSortingOrder = -100;
inline constexpr float kBackgroundOverscan = 1.05f;  // a little larger than the view, edges never show
inline constexpr int kStarEffectSortingOrder = 70;
inline constexpr int kStarEffectBurst = 24;

// The recording hand.
inline constexpr engine::Vector2 kHandSize{220, 220};
inline constexpr engine::Vector2 kHandOffset{40, -90};  // the fingertip on the pointer

}  // namespace game::scene::layout
