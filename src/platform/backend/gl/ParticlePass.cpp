/*
 * Turns the particle systems, lines and trails that the view sees into ribbons of one batch, drawn
 * in one call. Paused systems with the outline look go to the frozen patterns instead, which are
 * drawn first and so lie beneath the batch.
 */
#include "platform/backend/gl/ParticlePass.h"

#include "platform/backend/gl/DrawMode.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/graphics/particles/Ribbons.h"

#include <algorithm>

namespace Orvanel {
namespace {

template <class T>
void AddSeen(RibbonBatch& batch) {
    for (const T* each : T::AllShown()) {
        if (batch.View().Sees(each->Object().RenderLayer())) {
            AddRibbons(*each, batch);
        }
    }
}

} // namespace

void ParticlePass::Draw(const CameraView& view) {
    m_Batch.Begin(view);
    std::vector<const ParticleSystem*> frozen;
    for (const ParticleSystem* system : ParticleSystem::AllShown()) {
        if (!view.Sees(system->Object().RenderLayer())) {
            continue;
        }
        if (system->IsPaused() && system->Material->Look == ParticleLook::Outline) {
            frozen.push_back(system);
        } else {
            AddRibbons(*system, m_Batch);
        }
    }
    // The frozen patterns expect the order of pausing, whatever order the systems were listed in.
    std::ranges::sort(frozen, {}, &ParticleSystem::PauseNumber);
    AddSeen<LineRenderer>(m_Batch);
    AddSeen<TrailRenderer>(m_Batch);

    // RibbonPainter sets no blending or depth test itself, so the mode must be set before it
    // draws.
    SetDrawMode(DrawMode::Overlay);
    m_Frozen.Draw(frozen, view, m_Painter);
    m_Painter.Draw(m_Batch);
}

} // namespace Orvanel
