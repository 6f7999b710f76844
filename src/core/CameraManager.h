#pragma once

#include "core/Maps.h"
#include "platform/graphics/CameraBrain.h"
#include "platform/scene/SceneSingleton.h"

#include <vector>

namespace Orvanel {

class Camera;

/// The camera director. It switches views by priority: all at once by list index, or one at a time with a growing
/// counter. The two scales know nothing of each other, so it also keeps only the chosen camera's object shown, and the
/// last change always wins. Each virtual camera therefore needs an object of its own.
class CameraManager final : public SceneSingleton<CameraManager> {
public:
    /// Used as a list index.
    enum class CameraType { MainCam, LevelpassCam, GameOverCam };

    // Set by the scene.
    /// Its object carries the camera brain.
    Handle<Camera> MainCamera;
    /// The three maps' views, then their leaderboard views.
    std::vector<Handle<VirtualCamera>> VirtualCameras;
    CameraBlend DefaultBlend;

    static constexpr int LeaderboardIndex(Maps map) { return IndexOf(map) + MapCount; }

    /// Gives the camera at the index the highest of a fixed set of priorities.
    void ChangeCamera(int index);

    /// These give a camera the counter's next value. They return 1, or -1 when the type has no camera.
    int ChangeCamera(CameraType cameraType);
    int ChangeCamera(CameraType cameraType, Vec3 position, Quat rotation);
    /// And after a delay above 0, change to another.
    int ChangeCamera(CameraType cameraType, CameraType revertCamera, float delay);
    int ChangeCamera(CameraType cameraType, CameraType revertCamera, float delay, Vec3 position, Quat rotation);

    /// A time of 0 is a cut.
    void ChangeCameraWithBlend(VirtualCamera& camera, float time);
    void ChangeCameraWithDefault(VirtualCamera& camera);
    int GenerateCamPriority() { return ++m_CurrentCameraPriority; }

    /// Gives a map's leaderboard camera back the offsets that the scene gave it.
    void ResetLeaderboardCamera(Maps map);
    void SetCameraTarget(int index, SceneObject& target);

private:
    struct Offsets {
        Vec3 Follow;
        Vec3 TrackedObject;
    };

    void OnCreate() override;
    void OnStart() override { ChangeCamera(CameraType::MainCam); }

    void Promote(VirtualCamera& camera);
    void MakeCurrent(VirtualCamera& camera);
    int RevertAfter(int result, CameraType revertCamera, float delay);

    Handle<VirtualCamera> m_CurrentVirtualCamera;
    Handle<CameraBrain> m_CameraBrain;
    /// By map.
    std::vector<Offsets> m_DefaultCameraValues;
    int m_CurrentCameraPriority = 0;
};

} // namespace Orvanel
