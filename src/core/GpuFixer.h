#pragma once

#include "platform/scene/Component.h"

namespace Orvanel {

/// Works around a rendering fault of two graphics chips by flushing the command queue at the end of every frame. On any
/// other chip, or when the remote configuration switches it off, it removes its own object.
class GpuFixer final : public Component {
private:
    void OnStart() override;
    Routine CallGLFlushAtEndOfFrames();
};

} // namespace Orvanel
