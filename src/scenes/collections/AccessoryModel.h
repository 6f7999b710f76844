#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/scene/Template.h"
#include "platform/ui/Sprite.h"

namespace Orvanel {

class DataNode;
class MeshBuilder;

/// An accessory's model and its icon, from a list of parts in assets/data/shop. The list is checked at once; the mesh
/// and the icon are made when they are first shown.
///
/// A model stands on y = 0, faces -z and is about one unit high. Each part has a "color" and one shape:
///
///     "ball": radius                    "box": [width, height, depth]     "ring": [radius, thickness]
///     "lathe": [[radius, y], ...]       "tube": [[x, y, z], ...] with "radius": [first, last]
///     "prism": [[x, y], ...] or "star": [outer, inner radius], each with a "depth"
///
/// It may be placed by "scale", "turn" and "at", cut into a number of "facets", repeated by "mirror" (in x) and spread
/// "around" the y axis a number of times.
class AccessoryModel final {
public:
    explicit AccessoryModel(const DataNode& parts);

    /// Shows the model on the object.
    void Furnish(SceneObject& object);
    /// A picture of the model; empty without a graphics device.
    Sprite Icon();

private:
    const MeshPtr& Mesh();

    std::vector<std::function<void(MeshBuilder&)>> m_Parts;
    MeshPtr m_Mesh;
    Sprite m_Icon;
};

} // namespace Orvanel
