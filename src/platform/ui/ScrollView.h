#pragma once

#include "platform/ui/Control.h"

#include <optional>

namespace Orvanel {

/// A window on a larger content, which is the object's first child: it clips to its rectangle and scrolls by dragging
/// (also from a button inside), by the wheel and on request. The view keeps the content's anchors, pivot and position;
/// the content's size along the direction is the scene's to set (or a GridLayout's with FitHeight).
///
/// A view that comes to rest elsewhere, such as on pages, derives from it and overrides OnLetGo and OnWheel.
class ScrollView : public Control {
public:
    enum class Direction { Horizontal, Vertical };

    explicit ScrollView(Direction direction = Direction::Vertical) : m_Direction(direction) {}

    SceneObject& Content() const { return Object().Child(0); }

    /// How far the view is from the content's left or top edge, in canvas units. A drag can pull it past either end.
    float Offset() const { return m_Offset; }
    float MaxOffset() const;
    /// Both stop at the ends of the content.
    void JumpTo(float offset);
    void GlideTo(float offset);
    /// Jumps so that an object inside the content is as near the middle as it can be.
    void CenterOn(const SceneObject& item);

    void Prepare(UiPlace& place) override;

protected:
    /// The pointer let go while the offset grew by `velocity` units a second (0 after a tap). The view coasts on.
    virtual void OnLetGo(float velocity);
    void OnPress() override;
    void OnWheel(Vec2 notches) override;
    void OnFrame() override;

private:
    bool TakesDrags() const override { return true; }
    bool IsMoving() const override;
    void OnDrag(Vec2 pixels) override;
    void OnRelease(bool isClick) override;

    /// The part of a movement on the canvas that raises the offset.
    float Along(Vec2 movement) const { return m_Direction == Direction::Horizontal ? -movement.x : movement.y; }
    float WithinEnds(float offset) const;
    void Coast(float seconds);
    void Glide(float seconds);
    void MeasureContent();
    void PlaceContent();

    Direction m_Direction;
    float m_Offset = 0;
    float m_Velocity = 0;
    float m_DraggedThisFrame = 0;
    std::optional<float> m_Goal;
    bool m_IsHeld = false;
};

} // namespace Orvanel
