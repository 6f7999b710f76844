#pragma once

#include "platform/graphics/Ink.h"

#include <vector>

namespace Orvanel {

/// The picture on a canvas: a square of texels with premultiplied alpha. Strokes are queued and inked when somebody
/// looks or the queue is full, so a drawing that is sold unseen is never inked at all.
class Drawing final {
public:
    /// Changes are tracked in squares of this many texels a side.
    static constexpr int TileSize = 32;

    explicit Drawing(int resolution);
    /// The resolution that a drawing takes when asked for this one: whole tiles, and no more than any chip can show.
    static int UsableResolution(int wanted);

    void Add(const StrokeSegment& segment);
    /// Inks the queued strokes.
    void Flush();

    int Resolution() const { return m_Resolution; }
    /// The picture with every stroke inked.
    const Bitmap& Texels();
    /// Holds everything inked so far.
    TexelRect InkedBounds() const { return m_InkedBounds; }
    /// The areas inked since the last call, in whole tiles.
    std::vector<TexelRect> TakeChanges();

private:
    void MarkChanged(const TexelRect& area);

    int m_Resolution;
    Bitmap m_Texels;
    std::vector<StrokeSegment> m_Queue;
    std::vector<bool> m_ChangedTiles;
    TexelRect m_InkedBounds;
};

} // namespace Orvanel
