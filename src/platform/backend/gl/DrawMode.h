#pragma once

namespace Orvanel {

/// How the next draws meet what is already in the picture. Blended colours are premultiplied by their alpha.
enum class DrawMode {
    Mask,    ///< Depth alone, which spares the solids and overlays behind it.
    Behind,  ///< Opaque, without depth.
    Solid,   ///< Opaque, hiding and hidden by depth, front faces only.
    Overlay, ///< Blended, and hidden by solids but not by one that it lies flat on.
    OnTop,   ///< Blended, without depth.
};

void SetDrawMode(DrawMode mode);

} // namespace Orvanel
