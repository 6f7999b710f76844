/*
 * Gives a renderer its own copy of its material on request, or a new lit one if it has none, while
 * a copied object shares the mesh and material.
 */
#include "platform/graphics/MeshRenderer.h"

namespace Orvanel {

MaterialPtr MeshRenderer::OwnMaterial() {
    Material = Material ? std::make_shared<Orvanel::Material>(*Material) : Orvanel::Material::Lit();
    return Material;
}

void MeshRenderer::CopyTo(SceneObject& copy) const {
    copy.Add<MeshRenderer>(Mesh, Material);
}

} // namespace Orvanel
