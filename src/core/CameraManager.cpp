/*
 * Switches the view between virtual cameras by setting priorities and showing one camera's object
 * at a time. Changes by list index rewrite the priorities of the whole list, while changes by type
 * or by reference go through Promote, which takes the next counter value. Both ways end in
 * MakeCurrent, which hides the other cameras and remembers the new one. OnCreate must run before
 * the blend and reset methods, since it finds the camera brain and stores the leaderboard offsets.
 */
#include "core/CameraManager.h"

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Camera.h"

namespace Orvanel {
namespace {

constexpr int Changed = 1;
constexpr int NotFound = -1;

} // namespace

void CameraManager::OnCreate() {
    m_CameraBrain = MainCamera->Object().Get<CameraBrain>();
    // Starts at the first leaderboard camera, so the stored offsets are indexed by map alone, as
    // ResetLeaderboardCamera reads them.
    for (int i = LeaderboardIndex(Maps::Trochel); i < Count(VirtualCameras); ++i) {
        m_DefaultCameraValues.push_back({VirtualCameras[i]->FollowOffset, VirtualCameras[i]->TrackedObjectOffset});
    }
}

void CameraManager::ChangeCamera(int index) {
    const int count = Count(VirtualCameras);
    for (int i = 0; i < count; ++i) {
        // With six cameras and index 2, the chosen one gets 7 and the others 6, 5, 3, 2 and 1. An
        // index outside the list still resets the priorities but leaves the current camera as it
        // was.
        VirtualCameras[i]->Priority = i == index ? count + 1 : count - i;
    }
    if (HasIndex(VirtualCameras, index)) {
        MakeCurrent(*VirtualCameras[index]);
    }
}

int CameraManager::ChangeCamera(CameraType cameraType) {
    if (!HasIndex(VirtualCameras, IndexOf(cameraType))) {
        Log::Error("Camera not found: {0}", MemberName(cameraType, {"MainCam", "LevelpassCam", "GameOverCam"}));
        return NotFound;
    }
    Promote(*VirtualCameras[IndexOf(cameraType)]);
    return Changed;
}

int CameraManager::ChangeCamera(CameraType cameraType, Vec3 position, Quat rotation) {
    const int result = ChangeCamera(cameraType);
    if (result == Changed) {
        // After a successful change the current camera is the one just promoted, so the pose goes
        // to that one.
        m_CurrentVirtualCamera->Object().SetPosition(position);
        m_CurrentVirtualCamera->Object().SetRotation(rotation);
    }
    return result;
}

int CameraManager::ChangeCamera(CameraType cameraType, CameraType revertCamera, float delay) {
    return RevertAfter(ChangeCamera(cameraType), revertCamera, delay);
}

int CameraManager::ChangeCamera(CameraType cameraType, CameraType revertCamera, float delay, Vec3 position,
                                Quat rotation) {
    return RevertAfter(ChangeCamera(cameraType, position, rotation), revertCamera, delay);
}

int CameraManager::RevertAfter(int result, CameraType revertCamera, float delay) {
    if (result == Changed && delay > 0) {
        // The call may come due after the manager is gone, so it holds a handle and checks it
        // first.
        DelayedCalls::After(delay, Callback<>([self = Handle(*this), revertCamera] {
                                if (self) {
                                    self->ChangeCamera(revertCamera);
                                }
                            }));
    }
    return result;
}

void CameraManager::ChangeCameraWithBlend(VirtualCamera& camera, float time) {
    // Set before the promotion so that the switch finds it in place. It also stays for later
    // changes by index or type, which set no blend of their own.
    m_CameraBrain->DefaultBlend = {time == 0 ? BlendStyle::Cut : BlendStyle::EaseInOut, time};
    Promote(camera);
}

void CameraManager::ChangeCameraWithDefault(VirtualCamera& camera) {
    m_CameraBrain->DefaultBlend = DefaultBlend;
    Promote(camera);
}

void CameraManager::ResetLeaderboardCamera(Maps map) {
    const Offsets& offsets = m_DefaultCameraValues.at(IndexOf(map));
    VirtualCamera& camera = *VirtualCameras[LeaderboardIndex(map)];
    camera.FollowOffset = offsets.Follow;
    camera.TrackedObjectOffset = offsets.TrackedObject;
}

void CameraManager::SetCameraTarget(int index, SceneObject& target) {
    VirtualCamera& camera = *VirtualCameras.at(index);
    camera.Follow = target;
    camera.LookAt = target;
}

void CameraManager::Promote(VirtualCamera& camera) {
    camera.Priority = GenerateCamPriority();
    MakeCurrent(camera);
}

void CameraManager::MakeCurrent(VirtualCamera& camera) {
    // The current camera may have come in by reference and not be in the list, so the loop below
    // would not hide it. For the same reason the new camera is shown explicitly after the loop.
    if (m_CurrentVirtualCamera) {
        m_CurrentVirtualCamera->Object().SetActive(m_CurrentVirtualCamera == &camera);
    }
    for (const Handle<VirtualCamera>& listed : VirtualCameras) {
        listed->Object().SetActive(listed == &camera);
    }
    camera.Object().Show();
    m_CurrentVirtualCamera = camera;
}

} // namespace Orvanel
