#pragma once

#include "collections/leaderboard/LeaderboardSetup.h"
#include "machines/arms/ArmChain.h"
#include "machines/circle/CircleRig.h"
#include "platform/scene/Component.h"

#include <array>

namespace Orvanel {

/// The spectator's replica of a made-up player's machine. It is built from a LeaderboardSetup alone, on the same rigs
/// as the real machines, and then draws by itself: it earns nothing, stores nothing and reads no input.
class LeaderboardMap final : public Component {
public:
    // Set by the scene.
    /// The root of each map's part; all hidden. The third map has no machine to watch.
    std::array<Handle<SceneObject>, MapCount> MapParents;
    CircleRig Rig;
    ArmChain Chain;
    /// The colour of each pen level.
    std::vector<Color> Colors;

    /// The watched player.
    LeaderboardSetup Setup;

    /// Builds the machine of `Setup` and switches to its camera. A value that is no map throws std::out_of_range.
    void Initialize();
    void Init(const LeaderboardSetup& setup);

    int DrawTypeIndex() const { return Setup.DrawType; }
    static Vec3 CalcAnglePosition(float degrees, float radius) { return PointOnCircle(degrees, radius); }

private:
    void OnFrame() override;

    std::vector<int> GetPenLevels() const { return PenLevels::Parse(Setup.PenLevels); }
    /// Switches to the map's leaderboard camera, as the scene set it up.
    VirtualCamera& TakeCamera() const;
    void BuildCircleMachine();

    void BuildArmMachine();
    void InitialArm() { Chain.InitialArm(Setup.ScaleCount); }
    void InitialPen() { Chain.InitialPen(Setup.PenCount, GetPenLevels(), Colors); }
    void InitialIncome() const { Chain.ShowIncomePoints(Setup.IncomeCount); }
    /// Only the spectator's camera: the photo camera stays framed on the player's own drawing.
    void SetKinematicCameraOffset() const;
    void UpdateArms(float seconds);

    bool m_Initialized = false;
};

} // namespace Orvanel
