/*
 * Paints the object itself, not its children, through whichever of a mesh renderer and a trail
 * renderer it has; with neither, nothing happens.
 */
#include "machines/prototypes/Recolor.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/TrailRenderer.h"

namespace Orvanel {

void Recolor(SceneObject& object, Color color) {
    if (MeshRenderer* renderer = object.Get<MeshRenderer>()) {
        renderer->OwnMaterial()->Color = color;
    }
    if (TrailRenderer* trail = object.Get<TrailRenderer>()) {
        trail->Color = color;
    }
}

} // namespace Orvanel
