#pragma once

#include "platform/base/Color.h"
#include "platform/graphics/Shown.h"

#include <deque>

namespace Orvanel {

/// A tail that follows its object and tapers away. Hiding the object wipes it.
class TrailRenderer final : public Shown<TrailRenderer> {
public:
    struct Footprint {
        Vec3 Position{0.0f};
        double Time = 0.0;
    };

    // Set by the scene.
    Orvanel::Color Color;
    float Width = 0.1f; ///< At the object.
    float Seconds = 0.5f;

    /// Where the object has been, oldest first.
    const std::deque<Footprint>& Footprints() const { return m_Footprints; }

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void CopyTo(SceneObject& copy) const override;

    std::deque<Footprint> m_Footprints;
};

} // namespace Orvanel
