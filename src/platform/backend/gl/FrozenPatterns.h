#pragma once

#include "platform/backend/gl/GlBuffer.h"
#include "platform/backend/gl/GlProgram.h"
#include "platform/backend/gl/GlTexture.h"
#include "platform/graphics/CameraView.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Orvanel {

class ParticleSystem;
class RibbonPainter;

/// Flattens paused patterns into one picture, so that a hundred of them stacked up cost no more than one. They must lie
/// level and around the same middle.
class FrozenPatterns final {
public:
    /// `systems` are in the order in which they were paused. Only those that are new to the picture are traced.
    void Draw(std::span<const ParticleSystem* const> systems, const CameraView& view, RibbonPainter& painter);

private:
    bool CanBuildOn(std::span<const ParticleSystem* const> systems) const;
    void StartPicture(std::span<const ParticleSystem* const> systems);
    void Flatten(std::span<const ParticleSystem* const> systems, RibbonPainter& painter);
    CameraView ViewFromAbove() const;

    GlProgram m_Program{"frozen-patterns"};
    GlVertexArray m_NoInputs;
    GlObject<glGenFramebuffers, glDeleteFramebuffers> m_Framebuffer;
    std::optional<GlTexture> m_Picture;
    /// The pause numbers of the systems in the picture.
    std::vector<std::uint64_t> m_Flattened;
    Vec3 m_Middle{0.0f};
    float m_Radius = 0.0f;
};

} // namespace Orvanel
