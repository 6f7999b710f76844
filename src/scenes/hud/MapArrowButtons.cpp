#include "scenes/hud/MapArrowButtons.h"

#include "economy/UpgradePanel.h"
#include "scenes/hud/ControlLayout.h"
#include "scenes/kit/Kit.h"

namespace Orvanel {

namespace {

using ControlLayout::Side;

/// Beside the merge button the arrows give it a little more air.
constexpr Vec2 MergeArrowSize = ControlLayout::ArrowSize - Vec2(8, 0);

/// From the top of an arrow down to the middle of its chevron.
constexpr float ChevronDepth = 50;

Kit::ButtonParts BuildArrow(SceneObject& parent, const std::string& name, Side side, Vec2 size) {
    Kit::ButtonParts arrow = Kit::ChunkyButton(parent, name, ControlLayout::AtEdge(side, ControlLayout::SellRowY, size),
                                               {.Tone = Tone::Teal});
    Kit::Icon(arrow.Object, Place::Top({0, -ChevronDepth}, Vec2(48)),
              side == Side::Left ? Icons::ArrowLeft() : Icons::ArrowRight());
    arrow.Label = &Kit::Label(arrow.Face, name + "-label", Place::BottomBand(2, 76, 12), "", Theme::Outlined.Sized(32));
    return arrow;
}

/// A tag on the arrow's top edge. While the coins fall short, a lock covers the chevron.
Text& BuildPrice(const Kit::ButtonParts& arrow) {
    constexpr float Height = 46;
    constexpr float Rise = 24;
    // Tag and text share an object, so that they are hidden together.
    SceneObject& tag = Kit::Pill(arrow.Object, "next-map-price", Place::TopBand(-Rise, Height), Theme::Ink).Object();
    auto& price = tag.Add<Text>("", Theme::Light.Sized(32));
    price.LeadingIcon = Icons::Coin();
    arrow.Button.MainLabel = price;
    const RectTransform overChevron = Place::Top({0, -Rise - ChevronDepth}, Vec2(56));
    SceneObject& overlay = Kit::Picture(tag, "not-enough", overChevron, Surfaces::Disc()).Object();
    Kit::Icon(overlay, Place::Fill(Insets::All(6)), Icons::Lock());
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
    panel.MergeActive = BuildLayout(besideMerge, panel, MergeArrowSize);
}

} // namespace Orvanel
