#pragma once

#include "platform/graphics/particles/OutlinePattern.h"

#include <memory>

namespace Orvanel {

struct ParticleMaterial;
using ParticleMaterialPtr = std::shared_ptr<const ParticleMaterial>;

enum class ParticleLook {
    Sparkle,  ///< A four-pointed star that swells and shrinks away.
    Confetti, ///< A slip of paper that tumbles.
    Outline,  ///< A thin closed line that blooms out of the system's middle and stays as a part of a pattern.
};

/// What a system's particles look like.
struct ParticleMaterial final {
    ParticleLook Look = ParticleLook::Sparkle;
    std::vector<Color> Colors; ///< Confetti takes these in turn; they multiply the system's start colour.
    OutlinePattern Pattern;

    static ParticleMaterialPtr Sparkle() { return std::make_shared<ParticleMaterial>(); }
    static ParticleMaterialPtr Confetti(std::vector<Color> colors) {
        return std::make_shared<ParticleMaterial>(ParticleMaterial{ParticleLook::Confetti, std::move(colors)});
    }
    static ParticleMaterialPtr Outlines(OutlinePattern pattern) {
        return std::make_shared<ParticleMaterial>(ParticleMaterial{ParticleLook::Outline, {}, std::move(pattern)});
    }
};

} // namespace Orvanel
