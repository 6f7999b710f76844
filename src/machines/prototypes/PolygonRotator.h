#pragma once

#include "machines/prototypes/TapEarning.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Orvanel {

class PaintDecal;
class Text;

/// A prototype machine: a flat shape spins and pulses, and either stamps its outline on a canvas or leaves copies of
/// itself behind. The drawing's value grows with every physics step, faster after a tap.
class PolygonRotator final : public Component {
public:
    enum class ObjectsType { Rectangle, Hexagon1, Hexagon2, Hexagon3, Torus };

    /// The child of the sprite that a copy of the torus is coloured by.
    static constexpr int TorusChild = 5;

    // Set by the scene.
    Handle<SceneObject> Sprite;
    /// Degrees, and the change of scale, in a physics step.
    float RotationAmount = 0;
    float ScaleAmount = 0;
    bool ScaleDown = false;
    /// One shape for each ObjectsType, and the one that is shown.
    std::vector<Handle<SceneObject>> Objects;
    ObjectsType ShownType = ObjectsType::Rectangle;
    bool IsPainting = false;
    std::vector<Handle<PaintDecal>> PaintDecals;
    /// Physics steps between stamps; anything below 1 counts as 1.
    int Interval = 10;
    /// Seconds between copies.
    float DelayForCreate = 0.2f;
    /// The copies of the torus take these in turn.
    std::vector<Color> Colors;
    Handle<Text> SellArtText;

    /// Shows the shape of ShownType, and no other.
    void SwitchObject();

private:
    void OnCreate() override { SwitchObject(); }
    void OnPhysicsStep() override;

    void Paint() const;
    void LeaveCopy();
    void Earn();

    int m_Count = 0;
    float m_InstantiateTimer = 0;
    int m_ColorIndex = 0;
    float m_SellTextValue = 0;
    TapEarning m_Earning;
};

} // namespace Orvanel
