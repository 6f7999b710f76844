#pragma once

#include "machines/arms/ArmSetup.h"
#include "platform/scene/Template.h"

#include <functional>
#include <vector>

namespace Orvanel {

class PaintCanvas;

enum class RotateMode {
    Rotate360,  ///< The first arm turns steadily and the others hang straight: every pen draws a circle.
    Kinematics, ///< Every arm swings to and fro: the pens draw loops.
};

/// The geometry of an arm machine, without any rules of play: which arms, canvases and income points show, where the
/// pens go, and how it all moves. The player's machine and the spectator's replica each drive one.
class ArmChain final {
public:
    // Set by the scene.
    /// The first arm first. Each hangs from the one before it, and all are hidden.
    std::vector<ArmSetup> Arms;
    Template PenObject;
    /// Two for every arm count: for i + 1 arms, entry i lies under one set and entry i + Arms.size() under the other.
    std::vector<Handle<PaintCanvas>> GroundPaintableTextures;
    Handle<SceneObject> Rotate360Set;
    Handle<SceneObject> KinematicSet;
    /// Child k holds the income points of k + 1 arms; holders and points are hidden.
    Handle<SceneObject> IncomeParent;
    /// The camera's follow offset: for each arm while turning, and by arm count while swinging.
    Vec3 Rotate360CameraOffset{0, 50, -35};
    std::vector<Vec3> KinematicCamOffset;
    /// Suits the arms' models to a new arm count, and so to the camera's new distance.
    std::function<void(int)> FitModels;
    /// The same for a pen's object.
    std::function<void(SceneObject&, int)> FitPen;

    /// The arms that are shown.
    int ArmCount() const { return m_ArmCount; }
    /// Shows the first `count` arms, and their canvases alone.
    void InitialArm(int count);
    /// Shows one more arm and the canvases that fit it. The earlier canvases stay, with their drawing.
    void AddArm();
    void ShowOnlyCurrentCanvases() const;
    /// Shows the first `count` income points of the current arm count, in place of any others.
    void ShowIncomePoints(int count) const;

    /// The arm that takes the next pen: the first shown one with room, or else the one after the shown ones.
    int PenArmIndex() const { return m_PenArmIndex; }
    void UpdatePenArmIndex();
    /// Whether that arm exists and has a free slot.
    bool CanTakePen() const;
    /// Makes a pen that is on no arm yet. It is hidden, so it does not paint.
    PenScript& MakePen(int level) const;
    /// Puts a pen on the arm of PenArmIndex. The first arm fills from its tip, the others from their pivot.
    void PlacePen(PenScript& pen, const std::vector<Color>& colors, bool isSpecialOffer);
    /// Frees a pen's slot. The pen that has waited longest, if any, moves up into it.
    void RemovePen(const PenScript& pen);
    /// Makes and places `count` pens, as far as they can be taken, the first ones at the given levels.
    void InitialPen(int count, const std::vector<int>& levels, const std::vector<Color>& colors);
    /// The pens of the shown arms, arm by arm.
    PenList Pens() const;
    /// The pens that found the shown arms full, oldest first. They wait unseen on the next arm.
    PenList WaitingPens() const;
    /// Shows or hides the brushes, those of pens that come later included.
    void SetPainting(bool painting);

    RotateMode Mode() const { return m_RotateMode; }
    /// Also shows that mode's canvases and sends the arms towards its pose.
    void SetMode(RotateMode mode);
    void ChangeGroundPaintableSet() const;
    /// The camera's follow offset for the current mode and arm count.
    Vec3 CameraOffset() const;

    /// Moves the chain on by whichever applies to its mode: the first arm's turn, or a step of the swing's phase.
    void UpdateArms(float turnDegrees, float swingRadians);
    /// Turns the first arm back by three degrees, as happens whenever a chain comes into view.
    void NudgeFirstArm() const;
    /// The angle in radians of arm `index`, from the arm before it, at a phase of the swing.
    static float SwingAngle(const ArmSetup& arm, int index, double phase);

private:
    void ShowCanvasPair(int armCount, bool shown) const;
    void PutOnArm(PenScript& pen, Color color, bool isSpecialOffer);

    int m_ArmCount = 0;
    int m_PenArmIndex = 0;
    bool m_IsPainting = true;
    RotateMode m_RotateMode = RotateMode::Rotate360;
    /// It only grows: in single precision the swing would stutter after a few hours and then stand still.
    double m_AngleInRad = 0;
};

} // namespace Orvanel
