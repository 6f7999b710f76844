#include "scenes/kit/Frames.h"

#include "scenes/kit/Place.h"
#include "scenes/kit/Shades.h"
#include "scenes/kit/Surfaces.h"
#include "scenes/kit/Widgets.h"

namespace Orvanel::Kit {
namespace {

constexpr float CloseSize = 128;
constexpr float RibbonHeight = 150;
/// How far the ribbon stands out over the card's top edge, and how much of the card it leaves free at each side.
constexpr float RibbonRise = 56;
constexpr float RibbonSideRoom = 104;
constexpr float CardPadding = 48;
constexpr float BarLip = 12;
constexpr float BarShadow = 8;

} // namespace

ModalParts Modal(SceneObject& parent, std::string name, const ModalLook& look) {
    SceneObject& root = Blocker(parent, name, Theme::Dim).Object();
    SceneObject& card = Card(root, name + "-card", Place::Center({0, 0}, look.Size)).Object();
    const float titleRoom = RibbonHeight - RibbonRise + Theme::Gap;
    SceneObject& body = Group(card, "body", Place::Fill({CardPadding, CardPadding, CardPadding, titleRoom}));

    SceneObject& ribbon =
        Picture(card, "ribbon", Place::TopBand(-RibbonRise, RibbonHeight, RibbonSideRoom), Surfaces::Button(look.Tone))
            .Object();
    Text& title =
        Label(ribbon, name + "-title", Place::Fill({Theme::Margin, Surfaces::ButtonLip + 8, Theme::Margin, 12}),
              look.Title, Theme::Title);

    ModalParts parts{root, card, body, title};
    if (!look.CloseName.empty()) {
        parts.Close = &CloseButton(card, Place::TopRight({-22, -18}, Vec2(CloseSize)), look.CloseName).Button;
    }
    return parts;
}

SideScreenParts SideScreen(SceneObject& parent, std::string name, const SideScreenLook& look) {
    SceneObject& root = Blocker(parent, name, look.Ground).Object();
    SceneObject& body = Group(root, "body", Place::Fill({.Top = Theme::TitleBarHeight}));

    const Shades shades = Shades::Of(look.Tone);
    SceneObject& bar = Picture(root, "title-bar", Place::TopBand(0, Theme::TitleBarHeight), {}, shades.Middle).Object();
    Picture(bar, "lip", Place::BottomBand(0, BarLip), {}, shades.Dark);
    Picture(bar, "shadow", Place::BottomBand(-BarShadow, BarShadow), {}, Theme::Ink.WithAlpha(0.18f));

    const float closeRoom = CloseSize + 2 * Theme::Margin;
    Text& title = Label(bar, name + "-title", Place::Fill({closeRoom, BarLip, closeRoom, 0}), look.Title, Theme::Title);
    title.LeadingIcon = look.Icon;
    title.LeadingIconSize = Theme::BigLeadingIcon;
    Button& close = CloseButton(bar, Place::Right({-closeRoom / 2, 0}, Vec2(CloseSize))).Button;
    return {root, body, bar, title, close};
}

} // namespace Orvanel::Kit
