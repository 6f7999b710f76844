#include "scenes/hud/MapArrowButtons.h"

#include "economy/UpgradePanel.h"
#include "scenes/hud/ControlLayout.h"
#include "scenes/kit/Kit.h"

namespace Orvanel {

namespace {

using ControlLayout::Side;

/// Beside the merge button the arrows give it a little more air.
constexpr Vec2 MergeArrowSize = ControlLayout::ArrowSize - Vec2(8, 0);

Kit::ButtonParts BuildArrow(SceneObject& parent, const std::string& name, Side side, Vec2 size) {
    Kit::ButtonParts arrow = Kit::ChunkyButton(parent, name, ControlLayout::AtEdge(side, ControlLayout::SellRowY, size),
                                               {.Tone = Tone::Teal});
    Kit::Icon(arrow.Face, Place::Top({0, -38}, Vec2(58)),
              side == Side::Left ? Icons::ArrowLeft() : Icons::ArrowRight());
    arrow.Label = &Kit::Label(arrow.Face, name + "-label", Place::BottomBand(6, 80, 12), "", Theme::Outlined.Sized(32));
    arrow.Button.MainLabel = arrow.Label;
    return arrow;
}

/// The price sits on the arrow's top edge. While the coins fall short, a veil and a lock lie over the arrow.
Text& BuildPrice(const Kit::ButtonParts& arrow) {
    constexpr float Height = 48;
    constexpr float Rise = 30;
    Text& price =
        Kit::PriceTag(arrow.Object, "next-map-price", Place::TopBand(-Rise, Height), "", Theme::Outlined.Sized(38));
    SceneObject& overlay = Kit::Group(price.Object(), "not-enough", Place::Fill());
    Kit::Icon(overlay, Place::BottomRight({-22, -22}, Vec2(56)), Icons::Lock());
    return price;
}

MapArrows BuildLayout(SceneObject& parent, UpgradePanel& panel, Vec2 size) {
    const auto previous =
        BuildArrow(parent, "previous-map", Side::Left, size).OnClick(panel, &UpgradePanel::PreMapButtonDown);
    const auto next =
        BuildArrow(parent, "next-map", Side::Right, size).OnClick(panel, &UpgradePanel::NextMapButtonDown);
    return {.NextMapButton = next.Object,
            .PreMapButton = previous.Object,
            .NextMapButtonText = next.Label,
            .PreMapButtonText = previous.Label,
            .NextMapPriceText = BuildPrice(next)};
}

} // namespace

void BuildMapArrows(SceneObject& parent, UpgradePanel& panel) {
    panel.Arrows = BuildLayout(Kit::Group(parent, "map-arrows", Place::Fill()), panel, ControlLayout::ArrowSize);
    SceneObject& besideMerge = Kit::Group(parent, "map-arrows-beside-merge", Place::Fill());
    besideMerge.Hide();
    panel.MergeActiveMapButtons = besideMerge;
    panel.MergeActiveArrows = BuildLayout(besideMerge, panel, MergeArrowSize);
}

} // namespace Orvanel
