#pragma once

#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shown.h"

namespace Orvanel {

/// Shows a mesh at its object's place, to the cameras that see the object's layer.
class MeshRenderer final : public Shown<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : Mesh(std::move(mesh)), Material(std::move(material)) {}

    // Set by the scene.
    MeshPtr Mesh;
    MaterialPtr Material;

    /// Swaps the material for a copy and returns that, so that changing it affects this renderer alone.
    MaterialPtr OwnMaterial();

private:
    void CopyTo(SceneObject& copy) const override;
};

} // namespace Orvanel
