#pragma once

#include "platform/base/Color.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CameraView.h"

#include <optional>
#include <span>
#include <vector>

namespace Orvanel {

/// A pixel is covered by `Reach - |Across|`, at most fully, which smooths a ribbon's edges without multisampling.
struct RibbonVertex {
    Vec3 Position{};     ///< Normalised device coordinates.
    float Across = 0.0f; ///< Pixels from the ribbon's middle.
    float Reach = 0.0f;
    Rgba<std::uint8_t> Color; ///< Premultiplied.
};

/// A place on a ribbon's middle line.
struct RibbonPoint {
    Vec3 Pixel{};       ///< As RibbonBatch::Project gives it.
    float Width = 1.0f; ///< Pixels.
};

/// Gathers thin lines for one picture as a single triangle strip. The triangles hug the lines, so the cost is that of
/// the ink and not of the area that a shape encloses.
class RibbonBatch final {
public:
    enum class Ends { Open, Closed };

    /// Empties the batch for a new picture.
    void Begin(const CameraView& view);

    const CameraView& View() const { return m_View; }
    /// Pixels, with the depth as z. None for a point that is not finite, behind the eye or far outside the picture.
    std::optional<Vec3> Project(Vec3 world) const;

    void AddLine(std::span<const RibbonPoint> points, Color color, Ends ends = Ends::Open);
    /// A slim diamond from `pixel - halfLength` to `pixel + halfLength`.
    void AddSpindle(Vec3 pixel, Vec2 halfLength, float width, Color color);

    const std::vector<RibbonVertex>& Vertices() const { return m_Vertices; }

private:
    void AddJoint(const RibbonPoint& point, Vec2 normalBefore, Vec2 normalAfter, Color color);
    void AddRung(const RibbonPoint& point, Vec2 sideways, Color color);
    void AddVertex(Vec3 pixel, float across, float reach, Rgba<std::uint8_t> color);
    void EndStrip();

    CameraView m_View;
    std::vector<RibbonVertex> m_Vertices;
    bool m_InStrip = false;
};

} // namespace Orvanel
