/*
 * Records where the object has been while it is shown, and forgets footprints older than Seconds.
 */
#include "platform/graphics/TrailRenderer.h"

#include "platform/scene/Time.h"

namespace Orvanel {

void TrailRenderer::OnLateFrame() {
    const Vec3 position = Object().Position();
    // An object at rest adds nothing, so its trail shortens.
    if (m_Footprints.empty() || m_Footprints.back().Position != position) {
        m_Footprints.push_back({position, Time::Now()});
    }
    // The newest footprint stays whatever its age.
    while (m_Footprints.size() > 1 && Time::Now() - m_Footprints.front().Time > Seconds) {
        m_Footprints.pop_front();
    }
}

void TrailRenderer::OnDisable() {
    Shown::OnDisable();
    m_Footprints.clear();
}

void TrailRenderer::CopyTo(SceneObject& copy) const {
    TrailRenderer& trail = copy.Add<TrailRenderer>();
    trail.Color = Color;
    trail.Width = Width;
    trail.Seconds = Seconds;
}

} // namespace Orvanel
