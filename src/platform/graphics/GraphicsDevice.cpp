/*
 * Records each device in a process-wide handle as it is constructed, for Current to read.
 */
#include "platform/graphics/GraphicsDevice.h"

#include "platform/base/Process.h"

namespace Orvanel {

GraphicsDevice* GraphicsDevice::Current() {
    return ProcessState<Handle<GraphicsDevice>>();
}

GraphicsDevice::GraphicsDevice() {
    ProcessState<Handle<GraphicsDevice>>() = this;
}

} // namespace Orvanel
