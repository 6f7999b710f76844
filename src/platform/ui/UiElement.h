#pragma once

#include "platform/scene/SceneObject.h"

namespace Orvanel {

class UiPainter;
struct UiPlace;

/// A component that takes part in the UI, on the rectangle of its object.
class UiElement : public Component {
public:
    // Set by the scene.
    /// The pointer stops on this rectangle: nothing behind it is hit, and the nearest Control at or above the object
    /// gets the press. On for controls; off for graphics unless they are to block.
    bool TakesHits = false;

    /// Called whenever the UI is walked, before the object's children are reached; may change what they inherit.
    virtual void Prepare(UiPlace& /*place*/) {}
    virtual void Draw(UiPainter& /*painter*/, const UiPlace& /*place*/) const {}
};

} // namespace Orvanel
