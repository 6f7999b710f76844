/*
 * Walks a state through the Lorenz equations and makes the object follow its projection.
 * CalculatePos takes a step and starts GoToNextPosition, which glides the object there and calls
 * CalculatePos again, until the state is no longer finite. m_RealPosition keeps the full state,
 * because the object's own position may lack an axis.
 */
#include "machines/prototypes/LorenzParticle.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Orvanel {
namespace {

/// A step moves the state this share of the way towards its derivative.
constexpr float StepShare = 0.01f;
constexpr int GlideFrames = 10;

} // namespace

Vec3 LorenzParticle::CalculateLorenz() const {
    const Vec3 state = m_RealPosition;
    return {Sigma * (state.y - state.x), state.x * (Rho - state.z) - state.y, state.x * state.y - Beta * state.z};
}

void LorenzParticle::CalculatePos() {
    // From (1, 1, 1) with the default constants the derivative is (0, 26, -1.67), so the state
    // becomes (0.99, 1.25, 0.973).
    m_RealPosition += (CalculateLorenz() - m_RealPosition) * StepShare;
    m_InitialPosition = Object().Position();
    if (IsFinite(m_RealPosition)) {
        StartRoutine(GoToNextPosition(GlideFrames));
    }
}

void LorenzParticle::OnStart() {
    m_RealPosition = Object().Position();
    CalculatePos();
}

Routine LorenzParticle::GoToNextPosition(int stepCount) {
    for (int frame = 0; frame <= stepCount; ++frame) {
        const Vec3 target = Projected(m_RealPosition, Projection).value_or(Vec3(0));
        // Runs 0.1, 0.2 and so on up to 1; the eleventh frame is capped at 1.
        const float progress = std::min(static_cast<float>(frame + 1) / static_cast<float>(stepCount), 1.0f);
        Object().SetPosition(m_InitialPosition + (target - m_InitialPosition) * progress);
        co_await NextFrame{};
    }
    CalculatePos();
}

} // namespace Orvanel
