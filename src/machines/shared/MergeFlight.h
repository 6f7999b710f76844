#pragma once

#include "machines/shared/PenLevels.h"
#include "platform/animation/Animation.h"
#include "platform/base/Math.h"

#include <functional>

namespace Orvanel {

/// The animation of a merge: three pens fly to a meeting point, two of them are destroyed there, and the first flies
/// back to where it stood. There is one flight at a time, so that no pen is ever left in mid-air.
class MergeFlight final {
public:
    /// Starts a flight, after finishing the one under way. `meetingPoint` is local to each pen's parent. `met` runs
    /// when the pens meet and `landed` when the first is back; either may be empty.
    void Begin(const MergeGroup& group, Vec3 meetingPoint, std::function<void()> met, std::function<void()> landed);

    /// Takes the flight under way, if any, to its end at once, callbacks included.
    void Finish();

private:
    void Meet();
    void Land();

    MergeGroup m_Group;
    Animation m_Leg;
    Vec3 m_Home{};
    std::function<void()> m_Met;
    std::function<void()> m_Landed;
};

} // namespace Orvanel
