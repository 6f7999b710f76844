/*
 * Writes the whole rectangle of each active child, so inactive ones leave no gap. The object's
 * width sets the column count, a running number gives each child its column and row, and the last
 * child placed sets the height.
 */
#include "platform/ui/GridLayout.h"

#include "platform/base/Numbers.h"

namespace Orvanel {

int GridLayout::Columns() const {
    const float room = Object().Size().x - Margins.Total().x;
    // A row of n cells has only n - 1 gaps, so one gap is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3 columns.
    return std::max(1, Truncate((room + Spacing.x) / (CellSize.x + Spacing.x)));
}

void GridLayout::Arrange() {
    const int columns = Columns();
    const Vec2 pitch = CellSize + Spacing;
    const float rowWidth = static_cast<float>(columns) * pitch.x - Spacing.x;
    const float left = Margins.Left + (Object().Size().x - Margins.Total().x - rowWidth) * 0.5f;
    const Vec2 topLeft(0, 1);

    int count = 0;
    float rowsHeight = 0;
    for (const auto& child : Object().Children()) {
        if (!child->IsActive()) {
            continue;
        }
        const Vec2 corner = Vec2(count % columns, count / columns) * pitch;
        const Vec2 center = Vec2(left, Margins.Top) + corner + CellSize * 0.5f;
        child->Rect() = {.AnchorMin = topLeft,
                         .AnchorMax = topLeft,
                         .AnchoredPosition = {center.x, -center.y},
                         .SizeDelta = CellSize};
        rowsHeight = corner.y + CellSize.y;
        ++count;
    }
    if (FitHeight) {
        Object().Rect().SizeDelta.y = rowsHeight + Margins.Total().y;
    }
}

} // namespace Orvanel
