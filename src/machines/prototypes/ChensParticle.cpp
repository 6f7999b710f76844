/*
 * Integrates a flow in steps, Interval of them a frame, and moves the object to the projected
 * state, adding each place to the line. The full state lives in m_RealPosition, so that the
 * projection does not feed back into the flow.
 */
#include "machines/prototypes/ChensParticle.h"

#include "machines/PenScript.h"
#include "machines/shared/PositionColor.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/PaintSphere.h"

namespace Orvanel {
namespace {

constexpr std::size_t ExpectedPathLength = 100'000;

} // namespace

void ChensParticle::SetAttractor(Attractor value) {
    // The range check comes first, so a rejected value changes nothing. Att3 to Att5 keep whatever
    // Lerp and Interval were in force.
    if (value < Attractor::Att1 || value > Attractor::Att5) {
        throw std::out_of_range("value");
    }
    m_Attractor = value;
    if (value == Attractor::Att1) {
        Lerp = 0.01f;
        Interval = 10;
    } else if (value == Attractor::Att2) {
        Lerp = 1;
        Interval = 5;
    }
}

Vec3 ChensParticle::CalculateAlgorithm() const {
    const float x = m_RealPosition.x;
    const float y = m_RealPosition.y;
    const float z = m_RealPosition.z;
    switch (m_Attractor) {
    case Attractor::Att2: return {y - x, -x - 0.1f * y - y * z, x * x - 0.5f * z - 0.78f};
    case Attractor::Att3: return {y - x, x - 0.4f * y - x * z, x * x - 0.1f * z - 1};
    default: return {y - x, -x * z, x * y - 0.2f};
    }
}

void ChensParticle::Draw() {
    const Vec3 position = Object().Position();
    Color color = PureHue(0);
    if (Coloring == ColorMode::Distance) {
        color = ColorByDistance(position, ColorRadius);
    } else if (Coloring == ColorMode::RotationAngle) {
        color = ColorByAngle(position);
    }
    PaintSphere->Color = color;
    if (m_Pen) {
        m_Pen->SetColor(color, false);
    }
}

void ChensParticle::OnStart() {
    LineRenderer->Positions.clear();
    LineRenderer->Positions.reserve(ExpectedPathLength);
    m_RealPosition = Object().Position();
    m_Pen = Object().GetInChildren<PenScript>();
}

void ChensParticle::OnFrame() {
    for (int step = 0; step < Interval; ++step) {
        // An Euler step: from (1, 0, 0) the flow of Att1 gives (-1, 0, -0.2), and a Lerp of 0.01
        // leads to (0.99, 0, -0.002).
        m_RealPosition += CalculateAlgorithm() * Lerp;
        // A state that is no longer finite stays so, and later frames stop here too.
        if (!IsFinite(m_RealPosition)) {
            return;
        }
        if (const std::optional<Vec3> position = Projected(m_RealPosition, Projection)) {
            Object().SetPosition(*position);
        }
        LineRenderer->Positions.push_back(Object().Position());
        // Draw reads the object's position, so it must follow the move.
        Draw();
    }
}

} // namespace Orvanel
