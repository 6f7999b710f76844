#pragma once

#include "platform/animation/Animation.h"
#include "platform/base/Math.h"

namespace Orvanel {

class Transform;

/// Starts animations from a value as it then stands to another, over some seconds.
namespace Animate {

/// Any value that Lerp can blend. `get` and `set` may refer to the target: they are not called once it is destroyed.
template <typename T, typename Get, typename Set>
Animation Value(const Trackable& target, Get get, Set set, T to, float seconds) {
    return {target, seconds, [=] { return [=, from = T(get())](float t) { set(Lerp(from, to, t)); }; }};
}

/// A field of the target.
template <typename T>
Animation Field(const Trackable& target, T& field, T to, float seconds) {
    return Value(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// A free float from 0 to 1.
Animation Progress(const Trackable& target, float seconds, Animation::Apply apply);

Animation Scale(Transform& target, Vec3 to, float seconds);
Animation Scale(Transform& target, float to, float seconds);
Animation Position(Transform& target, Vec3 to, float seconds);
Animation PositionY(Transform& target, float to, float seconds);
Animation LocalPosition(Transform& target, Vec3 to, float seconds);
Animation LocalPositionX(Transform& target, float to, float seconds);
Animation LocalPositionY(Transform& target, float to, float seconds);
Animation AnchoredX(Transform& target, float to, float seconds);
Animation AnchoredY(Transform& target, float to, float seconds);
/// To Euler angles, along the shorter way.
Animation Rotation(Transform& target, Vec3 degrees, float seconds);
Animation LocalRotation(Transform& target, Vec3 degrees, float seconds);
/// To Euler angles as they are written, so also beyond a full turn.
Animation LocalSpin(Transform& target, Vec3 degrees, float seconds);

/// Ends the target's animations where they stand.
void Kill(const Trackable& target);
/// Ends the target's animations at their end values, with their callbacks.
void Complete(const Trackable& target);
bool IsRunning(const Trackable& target);

} // namespace Animate

} // namespace Orvanel
