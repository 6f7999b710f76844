/*
 * Gives an object and all its descendants one render layer, recursively, setting each parent
 * before its children.
 */
#include "core/utilities/Extensions.h"

#include "platform/scene/SceneObject.h"

namespace Orvanel::Extensions {

void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetRenderLayer(layer);
    for (const auto& child : object.Children()) {
        SetLayerRecursively(*child, layer);
    }
}

} // namespace Orvanel::Extensions
