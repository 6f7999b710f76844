#pragma once

#include "scenes/kit/Place.h"
#include "scenes/kit/Theme.h"

/// Where the controls at the foot of the play screen stand:
///
///     previous | merge |   sell   | multiplier | next
///     patterns |  pen  |  scale  |  income  | colors      (on the dock)
namespace Orvanel::ControlLayout {

inline constexpr float Edge = 20;
inline constexpr float Gap = 12;

inline constexpr float DockHeight = 286;
inline constexpr float DockRadius = 52;
inline constexpr float DockRowY = 138;
inline constexpr Vec2 UpgradeSize{232, 236};
/// Leaves room for the pulse that points the tutorial at an opener.
inline constexpr Vec2 OpenerSize{140, 236};

inline constexpr float SellRowY = 390;
inline constexpr Vec2 SellSize{308, 184};
inline constexpr Vec2 BesideSellSize{180, 172};
/// Leaves room for the sell button's pulse.
inline constexpr float BesideSellX = (SellSize.x + BesideSellSize.x) / 2 + 18;
inline constexpr Vec2 ArrowSize{160, 172};

/// The rewarded offers in the corners that the drawing leaves free: two below the top bar, one above the buttons.
namespace SideOffer {
inline constexpr Vec2 Size{132, 132};
/// The centre's distance from the screen's side.
inline constexpr float FromSide = 92;
/// The lower one's centre, above the bottom.
inline constexpr float LowY = Theme::ButtonAreaHeight + 96;
/// Its caption hangs below it and reaches past its sides.
inline constexpr Insets CaptionRoom{.Left = 26, .Bottom = 38, .Right = 26};
/// What an offer takes of its side of the screen, and the top of the lower one.
inline constexpr float Column = FromSide + Size.x / 2 + CaptionRoom.Right;
inline constexpr float LowTop = LowY + Size.y / 2;
} // namespace SideOffer

enum class Side { Left = -1, Right = 1 };

/// Centred `y` above the bottom, against one edge of the screen.
inline RectTransform AtEdge(Side side, float y, Vec2 size) {
    const float inset = Edge + size.x / 2;
    return side == Side::Left ? Place::BottomLeft({inset, y}, size) : Place::BottomRight({-inset, y}, size);
}

/// Its lower corners lie below the screen.
inline RectTransform Dock() {
    return Place::BottomBand(-DockRadius, DockHeight + DockRadius);
}
/// Column 0, 1 or 2.
inline RectTransform Upgrade(int column) {
    return Place::Bottom({static_cast<float>(column - 1) * (UpgradeSize.x + Gap), DockRowY}, UpgradeSize);
}
inline RectTransform Opener(Side side) {
    return AtEdge(side, DockRowY, OpenerSize);
}
inline RectTransform Sell() {
    return Place::Bottom({0, SellRowY}, SellSize);
}
inline RectTransform BesideSell(Side side) {
    return Place::Bottom({static_cast<float>(side) * BesideSellX, SellRowY}, BesideSellSize);
}

} // namespace Orvanel::ControlLayout
