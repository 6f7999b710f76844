#include "scenes/hud/SideOffers.h"

#include "economy/Menu.h"
#include "economy/UpgradeRewardedButton.h"
#include "scenes/kit/Kit.h"

namespace Orvanel {

namespace {

constexpr Vec2 Size{132, 132};
constexpr float FromSide = 92;
constexpr float FromTop = Theme::TopBarHeight + 96;
constexpr float FromBottom = Theme::ButtonAreaHeight + 96;

void BuildOffer(Menu& menu, PopUpType type, std::string name, Sprite icon, std::string caption,
                const RectTransform& place) {
    const auto parts =
        Kit::IconButton(menu.Object(), std::move(name), place, std::move(icon), Tone::Purple, std::move(caption));
    parts.Object.Hide();
    Kit::Icon(parts.Object, Place::TopRight({-14, -16}, Vec2(56)), Icons::Video());

    auto& offer = parts.Object.Add<UpgradeRewardedButton>();
    offer.PopUpType = type;
    offer.Menu = menu;
    offer.LeftSide = place.AnchorMin.x == 0;
    parts.OnClick(offer, &UpgradeRewardedButton::Claim);
    menu.UpgradeRewardedButtons[IndexOf(type)] = offer;
}

} // namespace

void BuildSideOffers(Menu& menu) {
    BuildOffer(menu, PopUpType::Income, "offer-income", Icons::IncomeBoost(), "Income",
               Place::TopLeft({FromSide, -FromTop}, Size));
    BuildOffer(menu, PopUpType::Speed, "offer-speed", Icons::SpeedBoost(), "Speed",
               Place::TopRight({-FromSide, -FromTop}, Size));
    BuildOffer(menu, PopUpType::Gradient, "offer-special-pen", Icons::RainbowPen(), "Rainbow",
               Place::BottomLeft({FromSide, FromBottom}, Size));
}

} // namespace Orvanel
