/*
 * Plays a merge as two legs, out and back, chained by the completion callbacks of m_Leg. Begin
 * starts the way out, Meet removes two pens and starts the way back, and Land ends the flight. The
 * callbacks hold `this`, so the object must stay in place while a leg runs.
 */
#include "machines/shared/MergeFlight.h"

#include "machines/PenScript.h"
#include "platform/animation/Animate.h"
#include "platform/scene/SceneObject.h"

#include <utility>

namespace Orvanel {
namespace {

constexpr float SecondsEachWay = 0.5f;

} // namespace

void MergeFlight::Begin(const MergeGroup& group, Vec3 meetingPoint, std::function<void()> met,
                        std::function<void()> landed) {
    // Must come before the members are overwritten, since the old flight's callbacks still read
    // its group and functions.
    Finish();
    m_Group = group;
    m_Met = std::move(met);
    m_Landed = std::move(landed);

    for (const PenScript* pen : m_Group) {
        pen->Shadow->Hide();
    }
    const auto& [survivor, second, third] = m_Group;
    m_Home = survivor->Object().LocalPosition();
    m_Leg = Animate::LocalPosition(survivor->Object(), meetingPoint, SecondsEachWay).OnComplete([this] { Meet(); });
    Animate::LocalPosition(second->Object(), meetingPoint, SecondsEachWay);
    Animate::LocalPosition(third->Object(), meetingPoint, SecondsEachWay);
}

void MergeFlight::Finish() {
    // The end of the way out begins the way back.
    while (m_Leg.IsRunning()) {
        // Works on a copy of the handle, because Meet assigns a new leg to m_Leg during this call.
        Animation(m_Leg).Complete();
    }
}

void MergeFlight::Meet() {
    const auto& [survivor, second, third] = m_Group;
    // Runs before the two pens are removed, so the callback can still use them.
    if (m_Met) {
        m_Met();
    }
    second->Remove();
    third->Remove();
    m_Leg = Animate::LocalPosition(survivor->Object(), m_Home, SecondsEachWay).OnComplete([this] { Land(); });
}

void MergeFlight::Land() {
    m_Group.front()->Shadow->Show();
    // Emptied before the call, so that a `landed` which begins a new flight doesn't overwrite the
    // function being run.
    if (const std::function<void()> landed = std::exchange(m_Landed, {})) {
        landed();
    }
}

} // namespace Orvanel
