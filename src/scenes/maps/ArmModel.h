#pragma once

#include "platform/base/Color.h"
#include "platform/base/Handle.h"

namespace Orvanel {

class SceneObject;

/// From an arm's pivot to the joint of the next.
inline constexpr float ArmLength = 10;

/// The look of one arm: a bar between two hubs, over its shadow. The first arm also has a foot, and neighbours in the
/// chain lie at different heights, so that they can cross.
class ArmModel final {
public:
    /// Adds the model to a pivot that stands `pivotHeight` above the ground.
    ArmModel(SceneObject& pivot, float pivotHeight, int index, Color color);

    SceneObject& Bar() const { return *m_Bar; }
    /// Makes bar and hubs stouter; the arm keeps its length.
    void SetGirth(float girth) const;

private:
    Handle<SceneObject> m_Bar;
    Handle<SceneObject> m_PivotHub;
    Handle<SceneObject> m_TipHub;
};

} // namespace Orvanel
