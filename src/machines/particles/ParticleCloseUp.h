#pragma once

#include "platform/scene/Component.h"

namespace Orvanel {

class VirtualCamera;

/// Narrows the particle map's lens while the pattern is small, so that it is worth watching from the start. The lens
/// opens more slowly than the pattern grows: every scale step still looks larger than the last.
class ParticleCloseUp final : public Component {
public:
    // Set by the scene.
    Handle<VirtualCamera> Camera;
    /// Degrees, at the smallest scale, and from WideScale on.
    float CloseFieldOfView = 0;
    float WideFieldOfView = 0;
    float WideScale = 0;

private:
    void OnFrame() override;

    float m_Target = 0;
};

} // namespace Orvanel
