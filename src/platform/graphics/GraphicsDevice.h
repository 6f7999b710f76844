#pragma once

#include "platform/base/Handle.h"
#include "platform/graphics/Bitmap.h"

#include <string>

namespace Orvanel {

struct CameraView;

/// What the game may ask of the graphics back end. The device made last is the current one.
class GraphicsDevice : public Trackable {
public:
    /// Null when the game runs without one.
    static GraphicsDevice* Current();

    GraphicsDevice();
    virtual ~GraphicsDevice() = default;

    /// The name of the graphics chip.
    virtual std::string Name() const = 0;
    /// Hands the queued commands to the chip, without waiting for them.
    virtual void Flush() = 0;
    /// Draws the world, without the interface, and reads it back.
    virtual Bitmap RenderToBitmap(const CameraView& view) = 0;
};

} // namespace Orvanel
