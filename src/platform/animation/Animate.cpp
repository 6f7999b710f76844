/*
 * Builds animations of a transform's scale, place and rotation by pairing a getter with a setter
 * and handing both to Value, or to Turn where the blend has to follow a rotation. Building one
 * reads no starting value: the getter runs when the animation first shows something, after its
 * delay. An animation that is delayed until another has ended therefore starts from where that one
 * left off. Kill, Complete and IsRunning look up the running animations by target.
 */
#include "platform/animation/Animate.h"

#include "platform/scene/Transform.h"

namespace Orvanel::Animate {
namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

constexpr int X = 0;
constexpr int Y = 1;

Animation Vector(Transform& target, Getter get, Setter set, Vec3 to, float seconds) {
    return Value(
        target, [&target, get] { return (target.*get)(); }, [&target, set](Vec3 value) { (target.*set)(value); }, to,
        seconds);
}

// Reads the whole vector anew for each write and replaces one coordinate, so that animations of X
// and Y can run on one transform together. With `axis` 1 and the value 5, (2, 3, 4) becomes (2, 5,
// 4).
Animation Coordinate(Transform& target, Getter get, Setter set, int axis, float to, float seconds) {
    const auto write = [=, &target](float value) {
        Vec3 vector = (target.*get)();
        vector[axis] = value;
        (target.*set)(vector);
    };
    return Value(
        target, [=, &target] { return (target.*get)()[axis]; }, write, to, seconds);
}

Animation Turn(Transform& target, Quat (Transform::*get)() const, void (Transform::*set)(Quat), Quat to,
               float seconds) {
    // The outer lambda runs at the start and fixes `from`; the one it returns runs for each step.
    // Both outlive this call, so they copy everything but the target.
    return {target, seconds, [=, &target] {
                return [=, &target, from = (target.*get)()](float t) { (target.*set)(Slerp(from, to, t)); };
            }};
}

} // namespace

Animation Progress(const Trackable& target, float seconds, Animation::Apply apply) {
    // There is no starting value to read, so `apply` itself is the step. It receives eased
    // progress, which Ease::OutBack takes above 1 on the way.
    return {target, seconds, [apply = std::move(apply)] { return apply; }};
}

Animation Scale(Transform& target, Vec3 to, float seconds) {
    return Vector(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Animation Scale(Transform& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Animation Position(Transform& target, Vec3 to, float seconds) {
    return Vector(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Animation PositionY(Transform& target, float to, float seconds) {
    return Coordinate(target, &Transform::Position, &Transform::SetPosition, Y, to, seconds);
}

Animation LocalPosition(Transform& target, Vec3 to, float seconds) {
    return Vector(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Animation LocalPositionX(Transform& target, float to, float seconds) {
    return Coordinate(target, &Transform::LocalPosition, &Transform::SetLocalPosition, X, to, seconds);
}

Animation LocalPositionY(Transform& target, float to, float seconds) {
    return Coordinate(target, &Transform::LocalPosition, &Transform::SetLocalPosition, Y, to, seconds);
}

Animation AnchoredX(Transform& target, float to, float seconds) {
    // The animation keeps a reference to this coordinate, so what Rect() returns must stay in
    // place for as long as the transform lives.
    return Field(target, target.Rect().AnchoredPosition.x, to, seconds);
}

Animation AnchoredY(Transform& target, float to, float seconds) {
    return Field(target, target.Rect().AnchoredPosition.y, to, seconds);
}

Animation Rotation(Transform& target, Vec3 degrees, float seconds) {
    return Turn(target, &Transform::Rotation, &Transform::SetRotation, FromEuler(degrees), seconds);
}

Animation LocalRotation(Transform& target, Vec3 degrees, float seconds) {
    return Turn(target, &Transform::LocalRotation, &Transform::SetLocalRotation, FromEuler(degrees), seconds);
}

Animation LocalSpin(Transform& target, Vec3 degrees, float seconds) {
    // Blends the angles as plain numbers: from 0 to 360 degrees it passes 180, whereas Slerp would
    // find both ends to be the same rotation and stand still.
    return Value(
        target, [&target] { return ToEuler(target.LocalRotation()); },
        [&target](Vec3 angles) { target.SetLocalRotation(FromEuler(angles)); }, degrees, seconds);
}

void Kill(const Trackable& target) {
    for (Animation& animation : Animation::Of(target)) {
        animation.Kill();
    }
}

void Complete(const Trackable& target) {
    // Of returns a list of its own, so callbacks may start or kill animations during the loop.
    // Those they start are not completed, and those they kill are skipped.
    for (Animation& animation : Animation::Of(target)) {
        animation.Complete();
    }
}

bool IsRunning(const Trackable& target) {
    // An animation that is still waiting out its delay counts as running.
    return !Animation::Of(target).empty();
}

} // namespace Orvanel::Animate
