/*
 * Sorts the shown mesh renderers into backdrops, solids and shadows, and draws each group with its
 * own program. Gather rebuilds the three lists for one view, and the draw steps read them, so they
 * need the same view. Solids and shadows are batched by mesh for instanced calls, while backdrops
 * go one by one because their colours are uniforms. The smooth edges are built from the same solid
 * batches.
 */
#include "platform/backend/gl/MeshPass.h"

#include "platform/backend/gl/DrawMode.h"
#include "platform/graphics/MeshRenderer.h"

#include <algorithm>

namespace Orvanel {
namespace {

/// The key light shines over the viewer's left shoulder, whether they look down on a table or straight at a stand.
constexpr Vec3 ToLightFromViewer{-0.49f, 0.62f, -0.61f};

/// A little darker and richer, as mixing in black alone would turn a pale ground grey.
Color Deepened(Color color) {
    // Squaring widens the gap between channels, and the division brings the brightest back to 0.95
    // of its value: 0.8 and 0.4 become 0.76 and 0.19. The 0.01 keeps black from dividing by zero.
    constexpr float Darkening = 0.95f;
    const float brightest = std::max({color.R, color.G, color.B, 0.01f});
    return color * color * (Darkening / brightest);
}

void UseLit(const GlProgram& program, const CameraView& view) {
    // The light is fixed relative to the viewer, so it is turned into world space for each view.
    // Solids and their fringes share this setup, so that an edge is lit like the surface it
    // borders.
    const Vec3 toLight = LookRotation(view.Forward) * ToLightFromViewer;
    program.Use();
    program.Set("uToClip", view.EyeRelativeToClip);
    program.Set("uToLight", toLight);
    program.Set("uToSky", DirectionOf(Axis::Up - view.Forward));
    program.Set("uToEye", -view.Forward);
    program.Set("uHalfway", DirectionOf(toLight - view.Forward));
}

} // namespace

void MeshPass::Gather(const CameraView& view) {
    m_Backdrops.clear();
    m_Solids.clear();
    m_Shadows.clear();
    // The lists hold shared pointers to their meshes, so they are cleared before the sweep. A mesh
    // that only they kept alive would otherwise keep its GPU copy for another round.
    m_Meshes.Sweep();
    m_Edges.Sweep();

    for (const MeshRenderer* renderer : MeshRenderer::AllShown()) {
        if (!renderer->Mesh || !renderer->Material || !view.Sees(renderer->Object().RenderLayer())) {
            continue;
        }
        const Material& material = *renderer->Material;
        const Mat4 matrix = view.EyeRelative(renderer->Object().WorldMatrix());
        if (!IsDrawable(matrix)) {
            continue;
        }
        const MeshInstance instance{matrix, material.Color, material.Gloss,
                                    material.Shading == Shading::Lit ? 1.0f : 0.0f};
        switch (material.Shading) {
        // Both kinds can share a batch, as the Lit value of each instance tells them apart.
        case Shading::Lit:
        case Shading::Unlit: AddToBatch(m_Solids, renderer->Mesh, instance); break;
        case Shading::Shadow: AddToBatch(m_Shadows, renderer->Mesh, instance); break;
        case Shading::Ground:
        case Shading::Backdrop: m_Backdrops.push_back({renderer->Mesh, instance, material}); break;
        }
    }
}

void MeshPass::DrawBackdrops(const CameraView& view) {
    SetDrawMode(DrawMode::Behind);
    m_BackdropProgram.Use();
    m_BackdropProgram.Set("uToClip", view.EyeRelativeToClip);
    for (const auto& [mesh, instance, material] : m_Backdrops) {
        const bool isGround = material.Shading == Shading::Ground;
        // In a photo both colours of a ground are equal, so it does not darken towards the
        // corners.
        const Color corners = view.IsPhoto ? material.Color : Deepened(material.Color);
        m_BackdropProgram.Set("uColor", material.Color);
        m_BackdropProgram.Set("uFadeColor", isGround ? corners : material.BottomColor);
        m_BackdropProgram.Set("uRadial", isGround ? 1.0f : 0.0f);
        m_Meshes.Of(mesh, *mesh).Draw({instance});
    }
}

void MeshPass::DrawSolids(const CameraView& view) {
    SetDrawMode(DrawMode::Solid);
    UseLit(m_SolidProgram, view);
    Draw(m_Solids);
}

void MeshPass::DrawShadows(const CameraView& view) {
    SetDrawMode(DrawMode::Overlay);
    m_ShadowProgram.Use();
    m_ShadowProgram.Set("uToClip", view.EyeRelativeToClip);
    Draw(m_Shadows);
}

void MeshPass::DrawSmoothEdges(const CameraView& view) {
    for (const auto& [mesh, instances] : m_Solids) {
        MeshEdges& edges = m_Edges.Of(mesh, *mesh);
        for (const MeshInstance& instance : instances) {
            m_Fringe.Add(view, *mesh, edges, instance);
        }
    }
    SetDrawMode(DrawMode::Overlay);
    UseLit(m_FringeProgram, view);
    m_Fringe.Draw();
}

void MeshPass::AddToBatch(std::vector<Batch>& batches, const MeshPtr& mesh, const MeshInstance& instance) {
    // Renderers need not be neighbours to share a batch: meshes A, B, A give two batches, with two
    // instances and one.
    const auto batch = std::ranges::find(batches, mesh, &Batch::Mesh);
    (batch == batches.end() ? batches.emplace_back(Batch{mesh, {}}) : *batch).Instances.push_back(instance);
}

void MeshPass::Draw(const std::vector<Batch>& batches) {
    for (const auto& [mesh, instances] : batches) {
        m_Meshes.Of(mesh, *mesh).Draw(instances);
    }
}

} // namespace Orvanel
