/*
 * Assembles the two frames that screens stand in, each on a blocker that covers the parent.
 * `Modal` puts a card with an overlapping header in the middle; `SideScreen` puts a bar across the
 * top. Both share the title and close button helpers and return their parts for the caller to
 * fill. Nothing is subscribed to the close button here.
 */
#include "scenes/kit/Frames.h"

#include "scenes/kit/Place.h"
#include "scenes/kit/Shades.h"
#include "scenes/kit/Surfaces.h"
#include "scenes/kit/Widgets.h"

namespace Orvanel::Kit {
namespace {

constexpr float CloseSize = 128;
// The button and a margin on both sides of it: 128 + 2 * 32 = 192.
constexpr float CloseRoom = CloseSize + 2 * Theme::Margin;
constexpr float HeaderHeight = 170;
/// How far the header stands above the card's rectangle.
constexpr float HeaderRise = 86;
constexpr float HeaderGap = 30;
constexpr float CardPadding = 48;
constexpr float BarShadow = 8;

Text& AddTitle(SceneObject& bar, const std::string& screenName, std::string title) {
    // Keeps the same room on both sides, though the close button is only on the right, so that the
    // title stays centred. A modal 860 wide leaves it 476.
    return Label(bar, screenName + "-title", Place::Fill({CloseRoom, Surfaces::HeaderLip, CloseRoom, 0}),
                 std::move(title), Theme::Title);
}

Button& AddClose(SceneObject& bar, std::string name) {
    return CloseButton(bar, Place::Right({-CloseRoom / 2, 0}, Vec2(CloseSize)), std::move(name)).Button;
}

} // namespace

ModalParts Modal(SceneObject& parent, const std::string& name, const ModalLook& look) {
    SceneObject& root = Blocker(parent, name, Theme::Dim).Object();
    // Lowered by half the header's rise, so that card and header are centred as one: at a height
    // of 900 they reach from 493 above the middle to 493 below.
    SceneObject& card = Card(root, name + "-card", Place::Center({0, -HeaderRise / 2}, look.Size)).Object();
    // The header covers 170 - 86 = 84 of the card, and the gap makes it 114.
    const float titleRoom = HeaderHeight - HeaderRise + HeaderGap;
    SceneObject& body = Group(card, "body", Place::Fill({CardPadding, CardPadding, CardPadding, titleRoom}));

    SceneObject& header =
        Picture(card, "header", Place::TopBand(-HeaderRise, HeaderHeight), Surfaces::Header(look.Tone)).Object();
    ModalParts parts{root, card, body, AddTitle(header, name, look.Title)};
    if (!look.CloseName.empty()) {
        parts.Close = &AddClose(header, look.CloseName);
    }
    return parts;
}

SideScreenParts SideScreen(SceneObject& parent, const std::string& name, const SideScreenLook& look) {
    SceneObject& root = Blocker(parent, name, look.Ground).Object();
    SceneObject& body = Group(root, "body", Place::Fill({.Top = Theme::TitleBarHeight}));

    const Shades shades = Shades::Of(look.Tone);
    SceneObject& bar = Picture(root, "title-bar", Place::TopBand(0, Theme::TitleBarHeight), {}, shades.Middle).Object();
    Picture(bar, "lip", Place::BottomBand(0, Surfaces::HeaderLip), {}, shades.Dark);
    // Hangs below the bar, over the top 8 units of the body.
    Picture(bar, "shadow", Place::BottomBand(-BarShadow, BarShadow), {}, Theme::Ink.WithAlpha(0.18f));

    Text& title = AddTitle(bar, name, look.Title);
    title.LeadingIcon = look.Icon;
    title.LeadingIconSize = Theme::BigLeadingIcon;
    return {root, body, title, AddClose(bar, "close")};
}

} // namespace Orvanel::Kit
