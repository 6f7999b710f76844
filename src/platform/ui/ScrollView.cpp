/*
 * Scrolls the first child by keeping an offset and writing it into the child's rectangle. Each
 * frame does one of three things: while held it tracks the drag speed, with a goal it glides
 * there, and otherwise it coasts on its velocity. Pressing clears both goal and velocity, and
 * letting go hands the tracked speed to OnLetGo. Offsets asked for are held within the ends, after
 * the content has been measured.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/UiPlace.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orvanel {
namespace {

// Rates at which a difference dies away, per second.
constexpr float Friction = 2.6f;
constexpr float FrictionPastEnd = 32;
constexpr float GlideRate = 13;
constexpr float VelocityTracking = 28;

// Canvas units, and those a second.
constexpr float WheelNotch = 220;
constexpr float Arrived = 0.5f;
constexpr float RestingSpeed = 20;
constexpr float NoticeableSpeed = 300;
constexpr float NoticeableDistance = 40;

/// The share of a drag that still counts past either end.
constexpr float PullPastEnd = 0.35f;

// Exponential decay makes the motion independent of the frame rate: two frames of 0.01 seconds
// leave the same share as one of 0.02.
float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

} // namespace

float ScrollView::MaxOffset() const {
    const Vec2 excess = Content().Size() - Object().Size();
    return std::max(0.0f, m_Direction == Direction::Horizontal ? excess.x : excess.y);
}

void ScrollView::JumpTo(float offset) {
    GlideTo(offset);
    // GlideTo has measured the content and limited the goal, which is taken here at once instead
    // of over time.
    m_Offset = *std::exchange(m_Goal, std::nullopt);
    PlaceContent();
}

void ScrollView::GlideTo(float offset) {
    MeasureContent();
    m_Goal = WithinEnds(offset);
    m_Velocity = 0;
}

void ScrollView::CenterOn(const SceneObject& item) {
    MeasureContent();
    // In the content's own frame, which does not depend on how the screen around the view is scaled just now.
    Vec2 center = item.LocalBounds().Center();
    // The walk stops below the content, so the present scroll position does not enter the sum.
    for (const SceneObject* object = &item; object && object != &Content(); object = object->Parent()) {
        center += Vec2(object->LocalPosition());
    }
    const Vec2 view = Object().Size();
    // In a vertical view 800 high, an item centred at y = -500 gives 500 - 400 = 100. JumpTo then
    // holds that within the ends.
    JumpTo(-Along(center) - (m_Direction == Direction::Horizontal ? view.x : view.y) * 0.5f);
}

void ScrollView::Prepare(UiPlace& place) {
    PlaceContent();
    // Intersecting keeps the clip of an outer view in force for a view nested in it.
    place.Clip = place.Clip.Intersection(place.PixelBounds());
    place.IsInView = true;
}

void ScrollView::OnLetGo(float velocity) {
    m_Velocity = velocity;
}

void ScrollView::OnWheel(Vec2 notches) {
    // Counting from a pending goal lets quick notches add up: two of them in a row go 440 units,
    // not 220 from wherever the glide has got to.
    GlideTo(m_Goal.value_or(m_Offset) + (notches.x - notches.y) * WheelNotch);
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealFrameTime();
    // The time is a divisor below, so a frame without any is skipped.
    if (seconds <= 0) {
        return;
    }
    if (m_IsHeld) {
        const float speed = std::exchange(m_DraggedThisFrame, 0.0f) / seconds;
        // Smooths the speed over several frames. A finger that stops but stays down adds 0 each
        // frame, so the speed dies away and letting go then hardly throws the content.
        m_Velocity = Lerp(speed, m_Velocity, Remaining(VelocityTracking, seconds));
    } else if (m_Goal) {
        Glide(seconds);
    } else {
        Coast(seconds);
    }
    PlaceContent();
}

bool ScrollView::IsMoving() const {
    return std::abs(m_Velocity) > NoticeableSpeed ||
           std::abs(m_Goal.value_or(m_Offset) - m_Offset) > NoticeableDistance;
}

void ScrollView::OnPress() {
    m_IsHeld = true;
    m_Goal.reset();
    m_Velocity = 0;
    m_DraggedThisFrame = 0;
}

void ScrollView::OnDrag(Vec2 pixels) {
    const float distance = Along(pixels) / Canvas::PixelsPerUnit();
    // The pull is undone first, so that dragging out and back again returns to the same place.
    const float end = WithinEnds(m_Offset);
    // Only 0.35 of the distance past an end shows. With the end at 1000, an offset of 1035 stands
    // for 1100; dragging back by 50 makes 1050, shown as 1017.5.
    const float unresisted = end + (m_Offset - end) / PullPastEnd + distance;
    m_Offset = Lerp(WithinEnds(unresisted), unresisted, PullPastEnd);
    m_DraggedThisFrame += distance;
}

void ScrollView::OnRelease(bool /*isClick*/) {
    m_IsHeld = false;
    // The velocity is cleared first, so the view coasts only if OnLetGo sets it again.
    OnLetGo(std::exchange(m_Velocity, 0.0f));
}

float ScrollView::WithinEnds(float offset) const {
    return std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::Coast(float seconds) {
    const bool isPastEnd = m_Offset != WithinEnds(m_Offset);
    m_Velocity *= Remaining(isPastEnd ? FrictionPastEnd : Friction, seconds);
    m_Offset += m_Velocity * seconds;
    // Past an end the view gives up its speed early and gets a goal at that end, which brings it
    // back. With no speed at all this happens in the first frame after letting go.
    if (std::abs(m_Velocity) < (isPastEnd ? NoticeableSpeed : RestingSpeed)) {
        m_Velocity = 0;
        if (isPastEnd) {
            m_Goal = WithinEnds(m_Offset);
        }
    }
}

void ScrollView::Glide(float seconds) {
    m_Offset = Lerp(*m_Goal, m_Offset, Remaining(GlideRate, seconds));
    // The decay alone would never quite reach the goal, so the last half unit is skipped and the
    // goal cleared.
    if (std::abs(*m_Goal - m_Offset) < Arrived) {
        m_Offset = *std::exchange(m_Goal, std::nullopt);
    }
}

void ScrollView::MeasureContent() {
    // The stretched width has to be in place before the grid counts its columns from it; the grid
    // may then set the height that MaxOffset reads.
    PlaceContent();
    if (auto* grid = Content().Get<GridLayout>()) {
        grid->Arrange();
    }
}

void ScrollView::PlaceContent() {
    RectTransform& rect = Content().Rect();
    if (m_Direction == Direction::Horizontal) {
        // Across the direction the anchors stretch the content to the view. Along it the size is
        // carried over, since it is set elsewhere.
        rect = {{0, 0}, {0, 1}, {0, 0.5f}, {-m_Offset, 0}, {rect.SizeDelta.x, 0}};
    } else {
        rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, m_Offset}, {0, rect.SizeDelta.y}};
    }
}

} // namespace Orvanel
