/*
 * Checks the graphics device once at start and then either flushes it at the end of each frame or
 * removes its own object. The chip is matched by a part of the device's name.
 */
#include "core/GpuFixer.h"

#include "core/config/Config.h"
#include "platform/graphics/GraphicsDevice.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {
namespace {

bool IsFaultyChip(const std::string& name) {
    return name.find("GE8322") != std::string::npos || name.find("GE8320") != std::string::npos;
}

} // namespace

void GpuFixer::OnStart() {
    const GraphicsDevice* device = GraphicsDevice::Current();
    // Without a remote setting the workaround is on, so the chip alone decides.
    if (Config::Instance().GetGpuFixer().value_or(true) && device && IsFaultyChip(device->Name())) {
        StartRoutine(CallGLFlushAtEndOfFrames());
    } else {
        Object().Destroy();
    }
}

Routine GpuFixer::CallGLFlushAtEndOfFrames() {
    while (true) {
        co_await EndOfFrame{};
        GraphicsDevice::Current()->Flush();
    }
}

} // namespace Orvanel
