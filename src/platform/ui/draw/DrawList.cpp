#include "platform/ui/draw/DrawList.h"

#include <algorithm>

namespace Orvanel {
namespace {

/// Shapes this many pixels apart count as one area, which keeps the search for overlaps short.
constexpr float Neighbourhood = 8;

Box2 Around(const Box2& a, const Box2& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

bool Overlap(const Box2& a, const Box2& b) {
    return !a.Intersection(b).IsEmpty();
}

} // namespace

void DrawList::Add(const UiFill& fill, std::span<const UiVertex> polygon) {
    if (polygon.size() < 3) {
        return;
    }
    Box2 area{polygon[0].Position, polygon[0].Position};
    for (const UiVertex& vertex : polygon) {
        area = Around(area, {vertex.Position, vertex.Position});
    }

    Batch& batch = BatchFor(fill, area);
    for (std::size_t corner = 2; corner < polygon.size(); ++corner) {
        batch.Triangles.insert(batch.Triangles.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
    }
    if (!batch.Areas.empty() && Overlap(batch.Areas.back(), {area.Min - Neighbourhood, area.Max + Neighbourhood})) {
        batch.Areas.back() = Around(batch.Areas.back(), area);
    } else {
        batch.Areas.push_back(area);
    }
}

DrawList::Batch& DrawList::BatchFor(const UiFill& fill, const Box2& area) {
    // A shape may join an earlier batch as long as nothing drawn after that batch lies beneath it.
    for (std::size_t index = m_Count; index-- > 0;) {
        Batch& batch = m_Batches[index];
        if (batch.Fill == fill) {
            return batch;
        }
        if (std::ranges::any_of(batch.Areas, [&](const Box2& other) { return Overlap(area, other); })) {
            break;
        }
    }
    if (m_Count == m_Batches.size()) {
        m_Batches.emplace_back();
    }
    Batch& batch = m_Batches[m_Count++];
    batch.Fill = fill;
    batch.Triangles.clear();
    batch.Areas.clear();
    return batch;
}

} // namespace Orvanel
