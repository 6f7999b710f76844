/*
 * Turns pointer positions into press flags and a movement in inches, so a swipe measures the same
 * on screens of different density.
 */
#include "screens/utilities/SwipeController.h"

#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"

namespace Orvanel {
namespace {

// Compared with a squared length, so it stands for about 0.00001 inches.
constexpr float LeastSquaredLength = 9.99999944e-11f;

} // namespace

bool SwipeController::HasMagnitude() const {
    return glm::dot(Vector, Vector) >= LeastSquaredLength;
}

void SwipeController::ReadIn(SwipeControllerUpdateMode moment) {
    if (moment != UpdateMode) {
        return;
    }
    const Vec2 position = Input::PointerPosition() / Screen::Current().DotsPerInch;
    IsDown = Input::PointerPressed();
    IsHold = !IsDown && Input::PointerHeld();
    IsUp = !IsDown && !IsHold && Input::PointerReleased();

    // Measured from the last counted position: with a threshold of 0.01, two steps of 0.006 report
    // nothing, then 0.012.
    const bool moved = IsHold && glm::distance(position, m_PreviousMouse) > MoveThreshold;
    Vector = moved ? position - m_PreviousMouse : Vec2(0);
    WorldVector = {Vector.x, 0, Vector.y};
    if (IsDown || moved) {
        m_PreviousMouse = position;
    }
}

} // namespace Orvanel
