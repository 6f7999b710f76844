/*
 * Paints the ribbons of particle systems into one texture and shows that on a flat polygon, so
 * that a system already in the picture costs nothing more. Draw first asks CanBuildOn whether the
 * picture still matches the list; if not, StartPicture begins another. Flatten then paints the
 * systems that are still missing over the earlier ones. The pause numbers in `m_Flattened` record
 * what the picture holds and in which order, and an empty list marks a picture that has yet to be
 * cleared.
 */
#include "platform/backend/gl/FrozenPatterns.h"

#include "platform/backend/gl/RibbonPainter.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/particles/RibbonBatch.h"
#include "platform/graphics/particles/Ribbons.h"
#include "platform/scene/Screen.h"

#include <algorithm>
#include <array>

namespace Orvanel {
namespace {

/// Sharp enough for a photo, and never so fine that the screen's samples skip a line.
constexpr int LeastResolution = 640;
constexpr int MostResolution = 2048;
constexpr float Margin = 1.02f;
/// The picture is shown on a polygon just around its disc, which spares the empty corners.
constexpr int PolygonSides = 16;

float RadiusOf(const ParticleSystem& system) {
    return system.Material->Pattern.Radius * system.StartSize.Multiplier * Margin;
}

/// Draws into another framebuffer for as long as it exists.
class Redirection final {
public:
    Redirection(GLuint framebuffer, int side) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_Framebuffer);
        glGetIntegerv(GL_VIEWPORT, m_Viewport.data());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, side, side);
        glDisable(GL_SCISSOR_TEST);
    }
    // A copy would restore the saved state a second time, possibly in the middle of other drawing.
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(m_Framebuffer));
        glViewport(m_Viewport[0], m_Viewport[1], m_Viewport[2], m_Viewport[3]);
        if (m_Scissored) {
            glEnable(GL_SCISSOR_TEST);
        }
    }

private:
    GLint m_Framebuffer = 0;
    std::array<GLint, 4> m_Viewport{};
    // Initialised before the constructor's body runs, so it holds the scissor state from before
    // that was switched off. A scissor left on would clip both the clearing and the ribbons.
    bool m_Scissored = glIsEnabled(GL_SCISSOR_TEST);
};

} // namespace

void FrozenPatterns::Draw(std::span<const ParticleSystem* const> systems, const CameraView& view,
                          RibbonPainter& painter) {
    if (systems.empty()) {
        return;
    }
    if (!CanBuildOn(systems)) {
        StartPicture(systems);
    }
    if (m_Flattened.size() < systems.size()) {
        // Passes on just the systems after those already painted, which CanBuildOn or StartPicture
        // has made sure is right.
        Flatten(systems.subspan(m_Flattened.size()), painter);
    }
    // Lays the unit disc flat in the world: its x runs along world x and its y along world z. This
    // must match ViewFromAbove, or the picture would appear turned or mirrored.
    const Mat4 discToWorld{{m_Radius, 0, 0, 0}, {0, 0, m_Radius, 0}, {0, 1, 0, 0}, {m_Middle, 1}};
    m_Program.Use();
    m_Program.Set("uToClip", view.ToClip(discToWorld));
    m_Program.Set("uSides", PolygonSides);
    m_Picture->Bind();
    m_NoInputs.Bind();
    glDrawArrays(GL_TRIANGLE_FAN, 0, PolygonSides);
}

// The picture can be kept if its systems still lead the list in the same order and the new ones
// fit its radius. With 4 and 7 painted, the list 4, 7, 9 adds 9, while 7, 9 starts again. A system
// that changes but keeps its PauseNumber goes unnoticed.
bool FrozenPatterns::CanBuildOn(std::span<const ParticleSystem* const> systems) const {
    if (m_Flattened.empty() || m_Flattened.size() > systems.size()) {
        return false;
    }
    const auto fits = [this](const ParticleSystem* system) { return RadiusOf(*system) <= m_Radius; };
    return std::ranges::equal(systems.first(m_Flattened.size()), m_Flattened, {}, &ParticleSystem::PauseNumber) &&
           std::ranges::all_of(systems.subspan(m_Flattened.size()), fits);
}

void FrozenPatterns::StartPicture(std::span<const ParticleSystem* const> systems) {
    m_Flattened.clear();
    // The first system sets the centre for all. The others should share it, because the radius
    // below does not allow for any offset.
    m_Middle = systems.front()->Object().Position();
    m_Radius = 0.0f;
    for (const ParticleSystem* system : systems) {
        m_Radius = std::max(m_Radius, RadiusOf(*system));
    }
    // A screen 1080 wide gives 1080 texels a side, one of 400 gives 640 and one of 3840 gives
    // 2048.
    const int side = std::clamp(Screen::Current().Width, LeastResolution, MostResolution);
    m_Picture.emplace(side, side);
}

void FrozenPatterns::Flatten(std::span<const ParticleSystem* const> systems, RibbonPainter& painter) {
    const Redirection redirection(m_Framebuffer.Name(), m_Picture->Width());
    // Attaching acts on the bound framebuffer, so it has to follow the redirection. Later calls
    // skip this block, as clearing would wipe the systems painted before.
    if (m_Flattened.empty()) {
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Picture->Name(), 0);
        constexpr std::array<GLfloat, 4> transparent{};
        glClearBufferfv(GL_COLOR, 0, transparent.data());
    }
    RibbonBatch batch;
    for (const ParticleSystem* system : systems) {
        batch.Begin(ViewFromAbove());
        AddRibbons(*system, batch);
        // Drawn one system at a time, so that later systems lie over earlier ones.
        painter.Draw(batch);
        m_Flattened.push_back(system->PauseNumber());
    }
}

// Looks straight down, with the picture's edges one radius from the middle. At radius 4, a point 2
// along x lands at 0.5 in clip space, and its height is dropped. A side of 1024 texels then gives
// a zoom of 128 texels a unit.
CameraView FrozenPatterns::ViewFromAbove() const {
    const auto side = static_cast<float>(m_Picture->Width());
    return {.Eye = m_Middle + Axis::Up,
            .Forward = -Axis::Up,
            .EyeRelativeToClip = {{1 / m_Radius, 0, 0, 0}, Vec4(0), {0, 1 / m_Radius, 0, 0}, {0, 0, 0, 1}},
            .Size = Vec2(side),
            .Zoom = side / 2 / m_Radius,
            .Orthographic = true};
}

} // namespace Orvanel
