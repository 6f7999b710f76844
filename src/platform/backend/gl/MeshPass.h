#pragma once

#include "platform/backend/gl/EdgeFringe.h"
#include "platform/backend/gl/GlProgram.h"
#include "platform/backend/gl/GpuCache.h"
#include "platform/graphics/Material.h"

namespace Orvanel {

/// Draws the mesh renderers, one call for each mesh. After Gather, the four steps go in this order, with whatever lies
/// flat on the ground drawn before the shadows.
class MeshPass final {
public:
    /// Collects what the view sees.
    void Gather(const CameraView& view);

    void DrawBackdrops(const CameraView& view);
    void DrawSolids(const CameraView& view);
    void DrawShadows(const CameraView& view);
    void DrawSmoothEdges(const CameraView& view);

private:
    struct Batch {
        MeshPtr Mesh;
        std::vector<MeshInstance> Instances;
    };

    struct Backdrop {
        MeshPtr Mesh;
        MeshInstance Instance;
        Orvanel::Material Material;
    };

    static void AddToBatch(std::vector<Batch>& batches, const MeshPtr& mesh, const MeshInstance& instance);
    void Draw(const std::vector<Batch>& batches);

    GlProgram m_BackdropProgram{"backdrop"};
    GlProgram m_SolidProgram{"solid"};
    GlProgram m_ShadowProgram{"shadow"};
    GlProgram m_FringeProgram{"fringe", "solid"};
    GpuCache<const Mesh, GpuMesh> m_Meshes;
    GpuCache<const Mesh, MeshEdges> m_Edges;
    EdgeFringe m_Fringe;
    std::vector<Backdrop> m_Backdrops;
    std::vector<Batch> m_Solids;
    std::vector<Batch> m_Shadows;
};

} // namespace Orvanel
