/*
 * Builds the buttons of a map's economy row as plain scene objects and returns them as
 * `EconomyCard` records, leaving the logic component to the caller. `LookOf` gives a button type
 * its names, icon, tone and place in the row, `ShapeOf` the layout of its face, and `BuildCard`
 * stacks the pieces from back to front. The caller then adds its component to the card's object
 * and calls `Wire`, which hands over the parts and subscribes the component to the presses.
 */
#include "scenes/hud/EconomyCard.h"

#include "economy/EconomyButton.h"
#include "scenes/hud/ControlLayout.h"
#include "scenes/kit/Kit.h"

namespace Orvanel {

namespace {

/// Dark enough for a dimmed price to stay readable.
constexpr Color PlateColor = Color::Hex(0x1d1a40);

struct CardLook {
    std::string Name;
    std::string Title;
    Sprite Icon;
    RectTransform Place;
    // The upgrades leave this out and so turn out green; merge and sell name their own.
    Orvanel::Tone Tone = Tone::Green;
};

/// Where a card's pieces stand on its face.
struct CardShape {
    RectTransform Icon;
    RectTransform Title;
    float TitleFont;
    RectTransform Plate;
    float PriceFont;
};

// Pens and layers share one name and place, and so do scale and arm, since a map has just one of
// each pair. A type without a case of its own, the sale included, gets the sell look.
CardLook LookOf(ButtonType type) {
    using namespace ControlLayout;
    switch (type) {
    case ButtonType::AddPencil: return {"add-pen", "Add pen", Icons::Pen(), Upgrade(0)};
    case ButtonType::AddParticle: return {"add-pen", "Add layer", Icons::Particle(), Upgrade(0)};
    case ButtonType::AddScale: return {"add-scale", "Bigger", Icons::Scale(), Upgrade(1)};
    case ButtonType::AddArm: return {"add-scale", "Add arm", Icons::Arm(), Upgrade(1)};
    case ButtonType::AddIncome: return {"add-income", "Income", Icons::Income(), Upgrade(2)};
    case ButtonType::Merge: return {"merge", "Merge", Icons::Merge(), BesideSell(Side::Left), Tone::Pink};
    default: return {"sell", "Sell", Icons::Sell(), Sell(), Tone::Gold};
    }
}

// Places are relative to the face, which is smaller than the card. The sale sets its icon beside
// the title, the others above it. Title and plate are stacked by hand: an upgrade's plate spans 10
// to 66 from the bottom and its title starts at 66, so a taller plate needs a higher title.
CardShape ShapeOf(ButtonType type) {
    switch (type) {
    case ButtonType::SellArt:
        return {Place::Top({-66, -48}, Vec2(80)), Place::Top({42, -46}, {130, 72}), 62, Place::BottomBand(10, 64, 18),
                52};
    case ButtonType::Merge:
        return {Place::Top({0, -34}, Vec2(66)), Place::BottomBand(52, 40, 10), 32, Place::BottomBand(8, 44, 14), 34};
    default:
        return {Place::Top({0, -64}, Vec2(94)), Place::BottomBand(66, 46, 12), 38, Place::BottomBand(10, 56, 16), 44};
    }
}

/// Turns the card purple under a ribbon. The price stays in view: it is what the player saves up for.
SceneObject& BuildVideoFace(SceneObject& card, const std::string& name) {
    SceneObject& face = Kit::Picture(card, "video-face", Place::Fill(), Surfaces::Button(Tone::Purple)).Object();
    SceneObject& ribbon = Kit::Pill(face, "ribbon", Place::Top({0, 6}, {148, 46}), Colors::White).Object();
    Kit::VideoBadge(ribbon, name + "-free", Place::Fill({8, 0, 12, 0}), "Free", Theme::Heading.Sized(32));
    face.Hide();
    return face;
}

EconomyCard BuildCard(SceneObject& parent, Maps map, ButtonType type) {
    const CardLook look = LookOf(type);
    const CardShape shape = ShapeOf(type);
    SceneObject& card = Kit::Group(parent, look.Name, look.Place);
    Image& background = Kit::Picture(card, "background", Place::Fill(), Surfaces::Button(look.Tone));
    // Stays empty: it is the counterpart that is switched against the video face, while the price
    // itself sits on `face`.
    SceneObject& priceFace = Kit::Group(card, "price-face", Place::Fill());
    SceneObject& videoFace = BuildVideoFace(card, look.Name);

    // Built after the video face, so that icon, title and price are drawn over the purple picture.
    SceneObject& face = Kit::Group(card, "face", Place::Fill({.Bottom = Surfaces::ButtonLip, .Top = 4}));
    Kit::Icon(face, shape.Icon, look.Icon);
    Kit::Label(face, look.Name + "-title", shape.Title, look.Title, Theme::Outlined.Sized(shape.TitleFont));
    SceneObject& plate = Kit::Pill(face, "plate", shape.Plate, PlateColor).Object();
    Text& price = Kit::PriceTag(plate, look.Name + "-price", Place::Fill({8, 0, 10, 0}), "0",
                                Theme::Light.Sized(shape.PriceFont));

    auto& button = card.Add<Button>();
    button.MainLabel = price;
    card.SetActive(type != ButtonType::Merge);
    // Filled by position: the two faces have the same type, so swapping them would still compile.
    return {map, type, card, button, background, price, priceFace, videoFace};
}

} // namespace

void EconomyCard::Wire(EconomyButton& component) const {
    component.Button = Button;
    component.MoneyText = MoneyText;
    component.ButtonType = Type;
    // The price face comes first, the video face second.
    component.UiParents = {PriceFace, VideoFace};
    component.Map = Map;
    Button.Pressed.Subscribe(&component, &EconomyButton::PointerDown);
    Button.Released.Subscribe(&component, &EconomyButton::PointerUp);
}

// Rotating2D adds layers instead of pens and has no merge, which makes four cards; the other maps
// get five. Kinematics adds arms where the rest grow the scale.
std::vector<EconomyCard> BuildEconomyCards(SceneObject& parent, Maps map) {
    const bool hasPens = map != Maps::Rotating2D;
    std::vector<EconomyCard> cards;
    for (const ButtonType type : {hasPens ? ButtonType::AddPencil : ButtonType::AddParticle,
                                  map == Maps::Kinematics ? ButtonType::AddArm : ButtonType::AddScale,
                                  ButtonType::AddIncome, ButtonType::SellArt}) {
        cards.push_back(BuildCard(parent, map, type));
    }
    if (hasPens) {
        cards.push_back(BuildCard(parent, map, ButtonType::Merge));
    }
    return cards;
}

} // namespace Orvanel
