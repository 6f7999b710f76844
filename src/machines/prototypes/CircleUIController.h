#pragma once

#include "machines/prototypes/RotatorCurve.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Orvanel {

class CircleRotaterBehaviour;
class VirtualCamera;

enum class RotatorType { Torus, Triangle, Hexagon };

/// Opens one of three rotators with its own settings, and lets the arrow keys turn the camera about the origin.
class CircleUIController final : public Component {
public:
    // Set by the scene.
    bool CanChangeColor = false;
    RotatorType Shape = RotatorType::Torus;
    Orvanel::RotationType RotationType = RotationType::PlainCircle;
    std::vector<Color> Colors;
    /// By RotatorType.
    std::vector<Handle<CircleRotaterBehaviour>> Rotators;
    float SpawnInterval = 0;
    /// Degrees for every second of physics time; the camera turns by one physics step's worth a frame.
    float CamRotateSpeed = 0;

    /// None before the start.
    CircleRotaterBehaviour* OpenRotator() const { return m_OpenRotator; }

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<CircleRotaterBehaviour> m_OpenRotator;
    Handle<VirtualCamera> m_Cam;
};

} // namespace Orvanel
