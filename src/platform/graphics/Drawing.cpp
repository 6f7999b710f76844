/*
 * Keeps a canvas picture and a record of which of its tiles changed. Add queues segments, Flush
 * inks them and passes each touched area to MarkChanged, and TakeChanges hands over the marked
 * tiles and resets them. Segments still queued show in neither the bounds nor the changes until
 * Flush runs.
 */
#include "platform/graphics/Drawing.h"

namespace Orvanel {
namespace {

/// The largest texture that every OpenGL ES 3.0 chip supports.
constexpr int LargestResolution = 2048;
constexpr std::size_t LongestQueue = 1 << 16;

} // namespace

Drawing::Drawing(int resolution) : m_Resolution(UsableResolution(resolution)) {
    const auto tiles = static_cast<std::size_t>(m_Resolution / TileSize);
    m_ChangedTiles.resize(tiles * tiles);
}

int Drawing::UsableResolution(int wanted) {
    // The integer division rounds down to whole tiles: 100 gives 96, 10 gives 32 and 5000 gives
    // 2048.
    return std::clamp(wanted, TileSize, LargestResolution) / TileSize * TileSize;
}

void Drawing::Add(const StrokeSegment& segment) {
    m_Queue.push_back(segment);
    if (m_Queue.size() >= LongestQueue) {
        Flush();
    }
}

void Drawing::Flush() {
    // Allocated by the first flush, not the constructor, so an unseen drawing with a short queue
    // holds no texels.
    if (m_Texels.Empty()) {
        m_Texels = Bitmap(m_Resolution, m_Resolution);
    }
    for (const StrokeSegment& segment : m_Queue) {
        MarkChanged(Ink(m_Texels, segment));
    }
    m_Queue.clear();
}

const Bitmap& Drawing::Texels() {
    Flush();
    return m_Texels;
}

std::vector<TexelRect> Drawing::TakeChanges() {
    std::vector<TexelRect> changes;
    auto tile = m_ChangedTiles.begin();
    for (int top = 0; top < m_Resolution; top += TileSize) {
        for (int left = 0; left < m_Resolution; left += TileSize, ++tile) {
            if (!*tile) {
                continue;
            }
            *tile = false;
            // Joins neighbours within a row: marked tiles 0, 1 and 3 give spans 0 to 64 and 96 to
            // 128.
            if (!changes.empty() && changes.back().Top == top && changes.back().Right == left) {
                changes.back().Right += TileSize;
            } else {
                changes.push_back({left, top, left + TileSize, top + TileSize});
            }
        }
    }
    return changes;
}

void Drawing::MarkChanged(const TexelRect& area) {
    if (area.Empty()) {
        return;
    }
    // The first area replaces the empty bounds, whose zeros would otherwise stretch the result to
    // the top left corner.
    const TexelRect before = m_InkedBounds.Empty() ? area : m_InkedBounds;
    m_InkedBounds = {std::min(before.Left, area.Left), std::min(before.Top, area.Top),
                     std::max(before.Right, area.Right), std::max(before.Bottom, area.Bottom)};
    for (int row = area.Top / TileSize; row * TileSize < area.Bottom; ++row) {
        for (int column = area.Left / TileSize; column * TileSize < area.Right; ++column) {
            m_ChangedTiles[static_cast<std::size_t>(row) * (m_Resolution / TileSize) + column] = true;
        }
    }
}

} // namespace Orvanel
