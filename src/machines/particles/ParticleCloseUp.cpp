/*
 * Maps the stored particle scale onto a field of view each frame and lets the camera glide there
 * whenever the result changes.
 */
#include "machines/particles/ParticleCloseUp.h"

#include "machines/particles/ParticleScale.h"
#include "platform/animation/Animate.h"
#include "platform/graphics/VirtualCamera.h"

#include <algorithm>
#include <utility>

namespace Orvanel {
namespace {

constexpr float OpenSeconds = 1;

} // namespace

void ParticleCloseUp::OnFrame() {
    const float grown = (ParticleScale::Stored() - ParticleScale::Smallest) / (WideScale - ParticleScale::Smallest);
    const float target = Lerp(CloseFieldOfView, WideFieldOfView, std::min(grown, 1.0f));
    // A zero target means that none was set yet, so the first frame sets the lens at once instead
    // of gliding.
    if (const float before = std::exchange(m_Target, target); before == 0) {
        Camera->Lens.FieldOfView = target;
    } else if (before != target) {
        Animate::Kill(*this);
        Animate::Field(*this, Camera->Lens.FieldOfView, target, OpenSeconds);
    }
}

} // namespace Orvanel
