#pragma once

#include "machines/prototypes/TapEarning.h"
#include "platform/base/Color.h"
#include "platform/scene/Template.h"

#include <array>
#include <vector>

namespace Orvanel {

class PaintCanvas;
class PaintSphere;
class Text;

/// A prototype machine: three arms that turn or swing, with its own sale. The key P adds a pen, and O an arm.
class ArmManager final : public Component {
public:
    enum class RotationMode { Rotate360, Kinematics };
    /// LineOrder fills one arm after the other; ArmOrder deals the pens round.
    enum class PenInsertionStyle { LineOrder, ArmOrder };

    struct ArmSetup {
        /// The pivot, which carries the pens.
        Handle<SceneObject> Arm;
        /// The bar; it takes ten pens for each unit of its x scale.
        Handle<SceneObject> Cube;
        /// The joint at the arm's end.
        Handle<SceneObject> Parent;
        /// The arm's own brush, and the pencil that marks it.
        Handle<PaintSphere> Line;
        Color LineColor;
        bool LineShown = false;
        Handle<SceneObject> Pencil;
        bool ShowPen = false;
        /// Frequency, phase and amplitude of the swing.
        float AngleInRadMultiplier = 0;
        float RadianOffset = 0;
        float AngleMultiplier = 0;
        std::vector<Handle<SceneObject>> Pens;

        /// Puts a pen into the next slot.
        void AddPen(SceneObject& pen, Color color);
        int PenCount() const;
        void SetAngle(float radians) const;
        void Initial() const;
        /// Shows or hides the brush and the pencil, as LineShown and ShowPen say.
        void ShowLine() const;
        void ChangeLineColor() const;
    };

    // Set by the scene.
    std::array<ArmSetup, 3> Arms;
    /// Reset clears the first canvas, and a sale the second.
    Handle<PaintCanvas> Texture;
    Handle<PaintCanvas> PaintableTexture;
    RotationMode Mode = RotationMode::Rotate360;
    PenInsertionStyle InsertionStyle = PenInsertionStyle::LineOrder;
    /// Degrees a second.
    float Rotate360SpeedMultiplier = 30;
    Handle<Text> SellButtonText;
    float ScaleAmount = 0;
    Template Pen;
    /// Counts round the arms in ArmOrder.
    std::size_t ArmIdx = 0;
    std::vector<Color> Colors;

    /// Moves the arms on by one physics step.
    void UpdateArms();
    void AddPen();
    void AddArm();
    /// Starts the swing again on a clean canvas.
    void Reset();
    /// Makes the first arm longer.
    void Scale();
    /// Switches the arms' pencils on or off.
    void ShowPencils();
    /// Straightens the arms.
    void FixArmRotationFor360Mode();
    /// Sells the drawing for the whole coins of its value.
    void SellButton();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Color NextColor();

    float m_AngleInRad = 0;
    TapEarning m_Earning;
    float m_SellButtonValue = 0;
    /// The arm that takes the next pen in LineOrder.
    std::size_t m_ArmIdx = 0;
    std::size_t m_ColorIdx = 0;
    /// The first of the added arms is there.
    bool m_IsFirstArm = false;
    /// Keys wait here for the next physics step, so that each acts exactly once.
    bool m_PenWanted = false;
    bool m_ArmWanted = false;
};

} // namespace Orvanel
