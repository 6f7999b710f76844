/*
 * Builds one of two kinds of machine from a setup and keeps it moving. Initialize shows the map's
 * part, runs the builder for that map and only then sets the flag that lets OnFrame move the
 * machine. Both builders switch to the leaderboard camera through TakeCamera, which returns it so
 * that it can be fitted to the machine.
 */
#include "collections/leaderboard/LeaderboardMap.h"

#include "core/CameraManager.h"
#include "machines/PenScript.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/VirtualCamera.h"
#include "platform/scene/Time.h"

namespace Orvanel {
namespace {

// The replica's arms have speeds of their own: degrees a second while turning, radians of phase while swinging.
constexpr float TurnSpeed = 20;
constexpr float SwingSpeed = 2;

} // namespace

void LeaderboardMap::Init(const LeaderboardSetup& setup) {
    Setup = setup;
    Initialize();
}

void LeaderboardMap::Initialize() {
    MapParents.at(IndexOf(Setup.Map))->Show();
    if (Setup.Map == Maps::Trochel) {
        BuildCircleMachine();
    } else if (Setup.Map == Maps::Kinematics) {
        BuildArmMachine();
    }
    m_Initialized = true;
}

VirtualCamera& LeaderboardMap::TakeCamera() const {
    CameraManager& director = *CameraManager::Instance();
    const int index = CameraManager::LeaderboardIndex(Setup.Map);
    director.ResetLeaderboardCamera(Setup.Map);
    director.SetCameraTarget(index, Object());
    director.ChangeCamera(index);
    return *director.VirtualCameras.at(index);
}

void LeaderboardMap::BuildCircleMachine() {
    Rig.CircleRotationSpeed = static_cast<float>(Rig.DrawTypes.at(DrawTypeIndex()).CircleRotationSpeed);
    Rig.SetPenAngles();
    Rig.StartAt(Setup.ScaleCount, TakeCamera());
    // Ends at whichever runs out first: an IncomeCount of 5 on a step with 3 income points raises
    // 3.
    for (int index = 0; index < Setup.IncomeCount && HasIndex(Rig.ActiveStep().IncomePoints, index); ++index) {
        Rig.IncreaseIncome(index);
    }
    const std::vector<int> levels = GetPenLevels();
    for (int index = 0; index < Setup.PenCount; ++index) {
        PenScript& pen = Rig.AddPen(index);
        // Pens beyond the listed levels get level 0: three pens with the levels 2 and 1 get 2, 1
        // and 0. The colour is looked up by the level that the pen then reports, and a level
        // without a colour throws std::out_of_range.
        pen.SetPenLevel(HasIndex(levels, index) ? levels[index] : 0);
        pen.SetColor(Colors.at(pen.PenLevel()), false);
    }
}

void LeaderboardMap::BuildArmMachine() {
    Chain.SetMode(static_cast<RotateMode>(DrawTypeIndex()));
    Chain.NudgeFirstArm();
    // The arms take their pose before there are pens, which would draw the way there.
    UpdateArms(0);
    InitialArm();
    InitialPen();
    InitialIncome();
    SetKinematicCameraOffset();
}

void LeaderboardMap::SetKinematicCameraOffset() const {
    // Taking the camera resets it, so the offset has to be written afterwards.
    TakeCamera().FollowOffset = Chain.CameraOffset();
}

void LeaderboardMap::OnFrame() {
    // Until it is built, Setup holds its defaults, whose map is Trochel, and the code below would
    // turn a rig that was never started.
    if (!m_Initialized) {
        return;
    }
    if (Setup.Map == Maps::Trochel) {
        // One physics step's worth a frame, whatever the frame's length.
        Rig.Turn(Time::PhysicsStep);
    } else if (Setup.Map == Maps::Kinematics) {
        UpdateArms(Time::FrameTime());
    }
}

void LeaderboardMap::UpdateArms(float seconds) {
    // A frame of 0.05 seconds turns by 1 degree and swings by 0.1 of phase.
    Chain.UpdateArms(TurnSpeed * seconds, SwingSpeed * seconds);
}

} // namespace Orvanel
