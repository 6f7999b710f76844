#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Orvanel {

enum class SwipeControllerUpdateMode { PerFrame, EndOfFrame, PerPhysicsStep };

/// Reads the pointer as flags and as a movement in inches.
class SwipeController final : public Component {
public:
    // Set by the scene.
    /// Inches. Shorter movements add up until they count.
    float MoveThreshold = 0.01f;
    SwipeControllerUpdateMode UpdateMode = SwipeControllerUpdateMode::PerFrame;

    // The latest reading. At most one of the three flags is set.
    bool IsDown = false;
    bool IsHold = false;
    bool IsUp = false;
    Vec2 Vector{0};
    /// The same movement, laid on the ground.
    Vec3 WorldVector{0};

    bool IsSleeping() const { return !IsDown && !IsHold && !IsUp; }
    float HorizontalInch() const { return Vector.x; }
    float VerticalInch() const { return Vector.y; }
    bool HasMagnitude() const;

private:
    void OnFrame() override { ReadIn(SwipeControllerUpdateMode::PerFrame); }
    void OnEndOfFrame() override { ReadIn(SwipeControllerUpdateMode::EndOfFrame); }
    void OnPhysicsStep() override { ReadIn(SwipeControllerUpdateMode::PerPhysicsStep); }

    void ReadIn(SwipeControllerUpdateMode moment);

    Vec2 m_PreviousMouse{0};
};

} // namespace Orvanel
