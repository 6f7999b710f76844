#pragma once

#include "scenes/kit/Frames.h"

namespace Orvanel {

class PageGrid;

/// A side screen whose title leaves the middle of the bar to the coin counter.
Kit::SideScreenParts CollectionScreen(SceneObject& parent, const std::string& name, const Kit::SideScreenLook& look);

/// The sheet at the foot of the art house and of the shop: from the top, a row of tabs, pages of cells with their
/// dots, and a row for buttons.
struct PageSheet {
    static constexpr float Height = 790;
    static constexpr int TabCount = 3;

    static PageSheet Build(SceneObject& parent);

    SceneObject& Tabs;
    /// The object for a PageGrid.
    SceneObject& Pages;
    SceneObject& Buttons;

    static RectTransform TabPlace(int index);
    /// Gives a grid the templates of its view, pages and dots.
    static void Furnish(PageGrid& grid);
    /// Adds the mark of the selected cell, hidden.
    static Image& CellBorder(SceneObject& cell);
    /// A button in the button row that says above its main label what it does.
    Kit::ButtonParts CaptionedButton(const std::string& name, float x, float width, std::string caption,
                                     const Kit::ButtonLook& look) const;
    static constexpr float ButtonHeight = 160;
};

} // namespace Orvanel
