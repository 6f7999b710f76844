/*
 * Sets up one rotator at the start and then steers the camera from the keyboard. OnStart picks the
 * rotator by Shape and passes this controller's settings on once, so later changes here don't
 * reach it. OnFrame needs the camera that OnStart fetched.
 */
#include "machines/prototypes/CircleUIController.h"

#include "core/CameraManager.h"
#include "machines/prototypes/CircleRotaterBehaviour.h"
#include "platform/graphics/VirtualCamera.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"

namespace Orvanel {

void CircleUIController::OnStart() {
    m_Cam = CameraManager::Instance()->VirtualCameras.at(0);
    m_OpenRotator = Rotators.at(static_cast<std::size_t>(Shape));
    m_OpenRotator->Object().Show();
    m_OpenRotator->RotationType = RotationType;
    m_OpenRotator->SetColors(Colors);
    m_OpenRotator->SetInterval(SpawnInterval);
    // Governs the copies alone; SetColors has already painted the moving shape.
    m_OpenRotator->CanChangeColor = CanChangeColor;
}

void CircleUIController::OnFrame() {
    // If both keys are held, `forwards` wins.
    const auto turn = [this](Vec3 axis, Key forwards, Key backwards) {
        const float degrees = Time::PhysicsStep * CamRotateSpeed;
        if (Input::KeyHeld(forwards)) {
            m_Cam->Object().RotateAround(Vec3(0), axis, degrees);
        } else if (Input::KeyHeld(backwards)) {
            m_Cam->Object().RotateAround(Vec3(0), axis, -degrees);
        }
    };
    turn(Axis::Up, Key::Right, Key::Left);
    turn(Axis::Forward, Key::Up, Key::Down);
}

} // namespace Orvanel
