#pragma once

#include "platform/scene/Template.h"

#include <vector>

namespace Orvanel {

/// Swings its object about the world's z axis like a pendulum.
class AxeObstacle final : public Component {
public:
    // Set by the scene.
    /// Degrees to either side.
    float MaxAngle = 0;

private:
    void OnCreate() override;
};

/// Slams its object from MaxX to MinX, in its parent's space, and draws it back, without end.
class ObstacleMover final : public Component {
public:
    // Set by the scene.
    float MinX = 0;
    float MaxX = 0;

private:
    void OnCreate() override;
};

/// Spins its object about its own z axis.
class ObstacleRotator final : public Component {
public:
    // Set by the scene.
    /// Degrees a second.
    float RotationAmount = 0;

private:
    void OnFrame() override;
};

/// The obstacles that a scene can choose from.
struct ObstacleSettings {
    struct Obstacle {
        Template ObstaclePrefab;
    };

    std::vector<Obstacle> Obstacles;
};

/// These two have no behaviour: they mark the object that holds a scene's obstacles, and its fixed scenery.
class ObstacleManager final : public Component {};
class MeshCombiner final : public Component {};

} // namespace Orvanel
