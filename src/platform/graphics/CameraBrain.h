#pragma once

#include "platform/graphics/VirtualCamera.h"

#include <optional>

namespace Orvanel {

enum class BlendStyle { Cut, EaseInOut };

struct CameraBlend {
    BlendStyle Style = BlendStyle::Cut;
    float Time = 0.0f; ///< Seconds.
};

/// Moves the Camera on its object to the enabled virtual camera with the highest priority (among equals, the one
/// enabled last), once a frame after everything else has moved.
class CameraBrain final : public Component {
public:
    // Set by the scene.
    CameraBlend DefaultBlend; ///< How the next change of view is made.

    /// The virtual camera that is shown or blended to, or null.
    VirtualCamera* ActiveCamera() const { return m_Active.Get(); }
    bool IsBlending() const { return m_Elapsed < m_Duration; }

private:
    void OnLateFrame() override;
    void SwitchTo(VirtualCamera& camera);
    void Show(const Shot& shot);

    Handle<VirtualCamera> m_Active;
    std::optional<Shot> m_Shown;
    Shot m_BlendStart;
    float m_Duration = 0.0f;
    float m_Elapsed = 0.0f;
};

} // namespace Orvanel
