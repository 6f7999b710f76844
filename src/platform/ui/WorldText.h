#pragma once

#include "platform/graphics/Shown.h"
#include "platform/ui/Text.h"

namespace Orvanel {

class Camera;

/// A text in the 3D scene, centred on its object and scaled with it; its font size is in world units. However the
/// object is turned, the text faces the camera and stands upright. It is drawn over the scene and under every canvas,
/// never crosses the screen's sides and never appears in a photo.
class WorldText final : public Shown<WorldText, Text> {
public:
    // Set by the scene.
    /// The camera it is seen through; the main camera when empty.
    Handle<Camera> WorldCamera;

    using Shown::Shown;

    void DrawInWorld(UiPainter& painter) const;

private:
    void CopyTo(SceneObject& copy) const override;
};

} // namespace Orvanel
