#pragma once

#include "core/CameraManager.h"
#include "core/GameManager.h"

namespace Orvanel {

/// The managers that the play scene, and every sample scene that calls on them, begins with.
struct PlayScene {
    /// Builds the game manager with its level templates and prices, the debug options, the main camera and the camera
    /// director. The director's six virtual cameras are still to be aimed.
    static PlayScene Begin();

    VirtualCamera& MapCamera(Maps map) const { return *Cameras.VirtualCameras[IndexOf(map)]; }
    VirtualCamera& LeaderboardCamera(Maps map) const {
        return *Cameras.VirtualCameras[CameraManager::LeaderboardIndex(map)];
    }

    GameManager& Game;
    CameraManager& Cameras;
};

} // namespace Orvanel
