#pragma once

#include "platform/ui/Insets.h"
#include "platform/ui/UiElement.h"

namespace Orvanel {

/// Keeps the object's active children in rows of equal cells, from the top left, as many to a row as fit between the
/// margins (at least one). The columns are centred in the room that is left.
class GridLayout final : public UiElement {
public:
    // Set by the scene.
    Vec2 CellSize{100};
    Vec2 Spacing{0};
    Insets Margins;
    /// Makes the object as high as its rows, as the content of a list needs.
    bool FitHeight = false;

    int Columns() const;
    /// Places the children now; otherwise that happens before they are next drawn or hit.
    void Arrange();

    void Prepare(UiPlace& /*place*/) override { Arrange(); }

private:
    void OnLateFrame() override { Arrange(); }
};

} // namespace Orvanel
