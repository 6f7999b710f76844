/*
 * Works out world placement on demand by climbing the chain of frames, so a moved parent counts at
 * once and nothing needs refreshing. Points are scaled, turned and shifted on the way up, and the
 * reverse on the way down. With a rectangle, local x and y come from its anchors and the parent's
 * bounds instead of the stored position.
 */
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Orvanel {

Vec3 Transform::LocalPosition() const {
    return m_Rect ? Vec3(AnchorPoint(*m_Rect) + m_Rect->AnchoredPosition, m_Position.z) : m_Position;
}

void Transform::SetLocalPosition(Vec3 position) {
    // Stored even with a rectangle, because z is still read from here.
    m_Position = position;
    if (m_Rect) {
        m_Rect->AnchoredPosition = Vec2(position) - AnchorPoint(*m_Rect);
    }
}

Vec3 Transform::Position() const {
    return m_Frame ? m_Frame->ToWorld(LocalPosition()) : LocalPosition();
}

Quat Transform::Rotation() const {
    return m_Frame ? m_Frame->Rotation() * m_Rotation : m_Rotation;
}

Vec3 Transform::Scale() const {
    return m_Frame ? m_Frame->Scale() * m_Scale : m_Scale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(m_Frame ? m_Frame->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation as long as that is of unit length; normalizing
    // keeps rounding errors from building up.
    m_Rotation = glm::normalize(m_Frame ? glm::conjugate(m_Frame->Rotation()) * rotation : rotation);
}

void Transform::RotateLocal(Vec3 axis, float degrees) {
    // Multiplied on the right, the turn is about the object's own axis; Rotate puts it on the left
    // for a world axis.
    m_Rotation = glm::normalize(m_Rotation * AngleAxis(degrees, axis));
}

void Transform::Rotate(Vec3 axis, float degrees) {
    SetRotation(AngleAxis(degrees, axis) * Rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    SetPosition(point + AngleAxis(degrees, axis) * (Position() - point));
    Rotate(axis, degrees);
}

void Transform::LookAt(Vec3 point) {
    SetRotation(LookRotation(point - Position()));
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    const Vec3 inParent = LocalPosition() + m_Rotation * (m_Scale * localPoint);
    return m_Frame ? m_Frame->ToWorld(inParent) : inParent;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = m_Frame ? m_Frame->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(m_Rotation) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) {
        // An axis scaled to 0 flattens all points onto one, so there is no way back and 0 stands
        // for them without a division.
        point[axis] = m_Scale[axis] == 0 ? 0 : point[axis] / m_Scale[axis];
    }
    return point;
}

Mat4 Transform::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(m_Rotation);
    for (int axis = 0; axis < 3; ++axis) {
        // The matrix is stored by columns, so scaling a column applies the scale before the
        // rotation.
        matrix[axis] *= m_Scale[axis];
    }
    matrix[3] = Vec4(LocalPosition(), 1);
    return matrix;
}

Mat4 Transform::WorldMatrix() const {
    return m_Frame ? m_Frame->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Box2 Transform::LocalBounds() const {
    if (!m_Rect) {
        return {};
    }
    Vec2 size = m_Rect->SizeDelta;
    if (m_Rect->AnchorMin != m_Rect->AnchorMax) {
        // Anchors at 0 and 1 in a parent 200 wide with a SizeDelta of -20 give a width of 180; a
        // pivot of 0.5 then puts the edges at -90 and 90.
        size += ParentBounds().Size() * (m_Rect->AnchorMax - m_Rect->AnchorMin);
    }
    return {-m_Rect->Pivot * size, (1.0f - m_Rect->Pivot) * size};
}

void Transform::CopyPlacement(const Transform& other) {
    // The frame is left out, so the copy stays under its own parent.
    m_Position = other.m_Position;
    m_Rotation = other.m_Rotation;
    m_Scale = other.m_Scale;
    m_Rect = other.m_Rect;
}

Vec2 Transform::AnchorPoint(const RectTransform& rect) const {
    const Box2 parent = ParentBounds();
    // In a parent from -100 to 100, anchors at 0 and 0.5 with a pivot of 0.5 mix to 0.25, which is
    // -50.
    return parent.Min + parent.Size() * glm::mix(rect.AnchorMin, rect.AnchorMax, rect.Pivot);
}

} // namespace Orvanel
