#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

#include <optional>

namespace Orvanel {

/// How an object of the UI sits in its parent's rectangle. Anchors and pivot run from 0 (left, bottom) to 1.
struct RectTransform {
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    /// Where the pivot is, from the anchors.
    Vec2 AnchoredPosition{0};
    /// The size on top of the distance between the anchors.
    Vec2 SizeDelta{0};
};

/// A scene object's place: position, rotation and scale in its parent. What is not called local is in world space.
class Transform : public Trackable {
public:
    Vec3 LocalPosition() const;
    Quat LocalRotation() const { return m_Rotation; }
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation) { m_Rotation = rotation; }
    void SetLocalScale(Vec3 scale) { m_Scale = scale; }
    void SetLocalScale(float scale) { m_Scale = Vec3(scale); }

    Vec3 Position() const;
    Quat Rotation() const;
    /// Exact unless a turned object has an unevenly scaled ancestor.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// Turns about an axis of the object's own frame.
    void RotateLocal(Vec3 axis, float degrees);
    /// Turns about a world axis through the object's own position.
    void Rotate(Vec3 axis, float degrees);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Points the object's +z at a place in the world.
    void LookAt(Vec3 point);

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;

    /// The object's UI rectangle. Asking gives it one, and from then on its local x and y follow from the rectangle.
    RectTransform& Rect() { return m_Rect ? *m_Rect : m_Rect.emplace(); }
    /// The rectangle in the object's own frame, whose origin is the pivot; a point for an object without one.
    Box2 LocalBounds() const;
    Vec2 Size() const { return LocalBounds().Size(); }

protected:
    Transform() = default;
    ~Transform() = default;

    void SetFrame(const Transform* parent) { m_Frame = parent; }
    void CopyPlacement(const Transform& other);

private:
    Box2 ParentBounds() const { return m_Frame ? m_Frame->LocalBounds() : Box2(); }
    Vec2 AnchorPoint(const RectTransform& rect) const;

    const Transform* m_Frame = nullptr;
    Vec3 m_Position{0};
    Quat m_Rotation = NoRotation;
    Vec3 m_Scale{1};
    std::optional<RectTransform> m_Rect;
};

} // namespace Orvanel
