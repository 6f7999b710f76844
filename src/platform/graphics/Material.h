#pragma once

#include "platform/base/Color.h"

#include <memory>

namespace Orvanel {

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class Shading {
    Lit,      ///< A solid part in the studio light.
    Unlit,    ///< A solid part in its plain colour.
    Shadow,   ///< A see-through flat shape, laid over the ground and the canvases.
    Ground,   ///< Behind everything else, its colour deepening towards the screen's corners (but not in photos).
    Backdrop, ///< Behind everything else, fading from the top of the screen to the bottom.
};

/// How a mesh looks. It is shared: a change shows at once on every renderer that uses it.
struct Material final {
    Orvanel::Shading Shading = Shading::Lit;
    Orvanel::Color Color = Colors::White; ///< Only a shadow heeds its alpha.
    /// The strength of a lit part's highlight, from 0 (matt) to 1 (polished).
    float Gloss = 0.0f;
    /// What a backdrop fades to.
    Orvanel::Color BottomColor = Colors::White;

    static MaterialPtr Lit(Orvanel::Color color = Colors::White, float gloss = 0.4f);
    static MaterialPtr Unlit(Orvanel::Color color = Colors::White);
    /// A contact shadow, for MeshBuilder's soft shapes; it may lie exactly on the ground.
    static MaterialPtr Shadow(float opacity = 0.22f);
    /// A table top with gently shaded corners, whatever its colour. Give it a quad that fills the view.
    static MaterialPtr Ground(Orvanel::Color color);
    static MaterialPtr Backdrop(Orvanel::Color top, Orvanel::Color bottom);
};

} // namespace Orvanel
