/*
 * Prints a closed outline as one round-ended line per side, on each shown canvas that a sphere of
 * the decal's radius meets. Corners are placed in the world by the object's position and rotation
 * alone.
 */
#include "platform/graphics/PaintDecal.h"

#include "platform/graphics/PaintCanvas.h"

namespace Orvanel {

void PaintDecal::Stamp() const {
    const Vec3 middle = Object().Position();
    const Quat rotation = Object().Rotation();
    const auto cornerAt = [&](std::size_t index) {
        // The index wraps round, so the last side ends at corner 0. An empty outline has no sides
        // and never gets here.
        const Vec2 corner = Outline[index % Outline.size()] * Radius;
        return middle + rotation * Vec3(corner.x, 0.0f, corner.y);
    };
    for (PaintCanvas* canvas : PaintCanvas::AllShown()) {
        if (!canvas->Meets(canvas->ToTexels(middle), Radius * canvas->TexelsPerUnit())) {
            continue;
        }
        for (std::size_t index = 0; index < Outline.size(); ++index) {
            canvas->PaintLine(cornerAt(index), cornerAt(index + 1), LineWidth / 2, Color);
        }
    }
}

} // namespace Orvanel
