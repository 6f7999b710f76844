#include "scenes/hud/SideOffers.h"

#include "economy/Menu.h"
#include "economy/UpgradeRewardedButton.h"
#include "scenes/hud/ControlLayout.h"
#include "scenes/kit/Kit.h"

namespace Orvanel {

namespace {

using namespace ControlLayout::SideOffer;

constexpr float FromTop = Theme::TopBarHeight + 96;

/// Where an object stands on the canvas, as it is scaled now.
Box2 OnCanvas(const SceneObject& object, float scale) {
    const Vec2 pivot(object.Position());
    const Box2 bounds = object.LocalBounds();
    return {pivot + bounds.Min * scale, pivot + bounds.Max * scale};
}

/// An open sheet of the menu reaches over the lower offer on every screen, and at the squarer ones over the upper
/// offers too, so every offer that an opening or open sheet would cover steps aside until the sheet has closed, and
/// then slides in again.
class OffersGiveWay final : public Component {
public:
    explicit OffersGiveWay(Menu& menu) : m_Menu(menu) {}

    /// Each holds an offer where it rests.
    std::vector<Handle<SceneObject>> Places;

private:
    void OnLateFrame() override {
        for (SceneObject* place : Places) {
            const Box2 offer = CaptionRoom.Around(OnCanvas(*place, 1));
            const bool covered = std::ranges::any_of(m_Menu->Menus, [&](const SceneObject* sheet) {
                return sheet->LocalScale().x > 0 && !OnCanvas(*sheet, Menu::OpenScale).Intersection(offer).IsEmpty();
            });
            if (place->IsActive() == covered) {
                place->SetActive(!covered);
            }
        }
    }

    Handle<Menu> m_Menu;
};

void BuildOffer(Menu& menu, PopUpType type, std::string name, Sprite icon, std::string caption,
                const RectTransform& place) {
    SceneObject& holder = Kit::Group(menu.Object(), name + "-place", place);
    menu.Object().Get<OffersGiveWay>()->Places.emplace_back(holder);
    const auto parts =
        Kit::IconButton(holder, std::move(name), Place::Fill(), std::move(icon), Tone::Purple, std::move(caption));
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
    menu.Object().Add<OffersGiveWay>(menu);
    BuildOffer(menu, PopUpType::Income, "offer-income", Icons::IncomeBoost(), "Income",
               Place::TopLeft({FromSide, -FromTop}, Size));
    BuildOffer(menu, PopUpType::Speed, "offer-speed", Icons::SpeedBoost(), "Speed",
               Place::TopRight({-FromSide, -FromTop}, Size));
    BuildOffer(menu, PopUpType::Gradient, "offer-special-pen", Icons::RainbowPen(), "Rainbow",
               Place::BottomLeft({FromSide, LowY}, Size));
}

} // namespace Orvanel
