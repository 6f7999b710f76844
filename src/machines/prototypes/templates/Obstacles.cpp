/*
 * Starts two endless back-and-forth animations at creation, each from one end of its range, and
 * turns a third kind of obstacle frame by frame.
 */
#include "machines/prototypes/templates/Obstacles.h"

#include "platform/animation/Animate.h"
#include "platform/scene/Time.h"

namespace Orvanel {
namespace {

constexpr float SwingSeconds = 1.15f;
constexpr float SlamSeconds = 0.4f;

} // namespace

void AxeObstacle::OnCreate() {
    Object().SetRotation(FromEuler({0, 0, MaxAngle}));
    Animate::Rotation(Object(), {0, 0, -MaxAngle}, SwingSeconds).SetEase(Ease::InOutCubic).SetLoop(Loop::Yoyo);
}

void ObstacleMover::OnCreate() {
    const Vec3 position = Object().LocalPosition();
    Object().SetLocalPosition({MaxX, position.y, position.z});
    // The quartic ease starts slowly from MaxX and is fastest on reaching MinX.
    Animate::LocalPositionX(Object(), MinX, SlamSeconds).SetEase(Ease::InQuart).SetLoop(Loop::Yoyo);
}

void ObstacleRotator::OnFrame() {
    Object().RotateLocal(Axis::Forward, RotationAmount * Time::FrameTime());
}

} // namespace Orvanel
