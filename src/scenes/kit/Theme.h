#pragma once

#include "platform/ui/TextStyle.h"

namespace Orvanel {

/// The colours that buttons, title bars and badges come in. Green buys and confirms, gold sells, purple is for videos,
/// red closes, grey cannot be used.
enum class Tone { Green, Blue, Gold, Orange, Red, Pink, Purple, Teal, White, Grey };

/// The one look of every screen. Sizes are canvas units.
namespace Theme {

/// Dark text, and the outline of light text and of the icons.
inline constexpr Color Ink = Color::Hex(0x33305e);
inline constexpr Color SoftInk = Color::Hex(0x6f6c99);
inline constexpr Color Paper = Color::Hex(0xfffaf2);
/// A hollow in a card: an empty slot, the track of a bar.
inline constexpr Color Well = Color::Hex(0xe9e4f7);
/// The ground of a side screen.
inline constexpr Color Backdrop = Color::Hex(0xdfe4ff);
/// Over the game, behind a modal card.
inline constexpr Color Dim = Color::Hex(0x1b1840, 0.66f);
/// A pill under light text, on any ground.
inline constexpr Color Shade = Color::Hex(0x33305e, 0.82f);
inline constexpr Color CoinGold = Color::Hex(0xffd84a);

/// The middle colour of a tone.
Color ColorOf(Tone tone);

inline constexpr float SmallFont = 34;
inline constexpr float BodyFont = 44;
inline constexpr float LargeFont = 56;
inline constexpr float TitleFont = 72;
/// In ems: the icon before the label of a button or a title.
inline constexpr float BigLeadingIcon = 1.55f;

// Dark text, for cards.
inline constexpr TextStyle Body{.Size = BodyFont, .Color = Ink};
inline constexpr TextStyle Caption{.Size = SmallFont, .Color = SoftInk};
inline constexpr TextStyle Heading{.Size = LargeFont, .Color = Ink, .Weight = FontWeight::Heavy};
/// White with a dark outline: readable on buttons and straight on any ground.
inline constexpr TextStyle Outlined{
    .Size = BodyFont, .Weight = FontWeight::Heavy, .Outline = 0.09f, .Shadow = 0.06f, .OutlineColor = Ink};
inline constexpr TextStyle Title = Outlined.Sized(TitleFont);
/// Plain white, for a Shade pill.
inline constexpr TextStyle Light{.Size = BodyFont, .Weight = FontWeight::Heavy};

/// The least width and height of anything that is tapped.
inline constexpr float TouchSize = 120;
/// Between the screen's edge and what stands on it.
inline constexpr float Margin = 32;
inline constexpr float Gap = 20;
inline constexpr float CornerRadius = 40;
/// The play screen's top bar and its buttons stay within these of the top and the bottom.
inline constexpr float TopBarHeight = 300;
inline constexpr float ButtonAreaHeight = 500;
inline constexpr float TitleBarHeight = 180;

} // namespace Theme

} // namespace Orvanel
