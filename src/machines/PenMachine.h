#pragma once

#include "machines/Machine.h"
#include "machines/shared/BackGroundColor.h"
#include "machines/shared/HoldMultiplier.h"
#include "machines/shared/MergeFlight.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <vector>

namespace Orvanel {

struct Material;
class PaintCanvas;

/// A machine that draws with pens on canvases: what the circle machine and the arm machine share. It works out their
/// rates, keeps the hold multiplier, and runs the special pen's countdown and the merge flight.
class PenMachine : public Machine {
public:
    // Set by the scene.
    /// The colour of each pen level.
    std::vector<Color> Colors;
    std::vector<Handle<PaintCanvas>> PaintableTextures;
    std::shared_ptr<Material> GroundMaterial;
    std::vector<BackGroundColor> BackGroundColors;

    /// The weight of every pen, plus the special pen's bonus.
    int GetTotalIncome() const;

    void Merge() final { MergePens(); }
    virtual void MergePens() = 0;
    /// Grants one more pen of the level that the last merge made.
    virtual void AddOneMoreMergedPen() = 0;

    /// Grants the rainbow pen and its bonus for a while. Does nothing while there is one.
    void SpecialOffer();
    /// Takes the rainbow pen away and announces it.
    virtual void RemoveSpecialPen() = 0;

    Color GetBackGroundColor(int index) const final { return BackGroundColors.at(index).Color; }
    /// Colours the ground at once, and the canvases from their next clear.
    void ChangeBackGroundColor(Color color);

    void RewardedWatched(PopUpType type) final;

protected:
    using Machine::Machine;

    /// Reads the remote income tunables.
    void OnStart() override;

    /// The pens that earn; the special pen may be among them.
    virtual PenList EarningPens() const = 0;
    /// The income points bought.
    virtual int IncomeCount() const = 0;
    /// Puts the rainbow pen on the machine and returns it; empty when there is no room for it.
    virtual Handle<PenScript> AddSpecialPen() = 0;

    float CurrentRate() const final;
    float BaseRate() const final;
    void ApplyBackGround(int id) final;
    void OnInputFrame(bool held, float seconds) override;
    /// Also lands a merge in flight and removes the special pen.
    void KillUpgradesForMapChange() final;

    /// One physics step of the hold multiplier; the earnings display follows it.
    void StepRotateMultiplier(float seconds);
    float RotateMultiplier() const { return m_RotateMultiplier.Value(); }

    /// The pen levels that the saved game holds for this map.
    std::vector<int> GetPenLevels() const { return PenLevels::Stored(Map()); }

    /// The first half of a merge: raises the first pen's level by one and remembers the new level.
    void Promote(PenScript& pen);
    int LastMergedPenLevel() const { return m_LastMergedPenLevel; }
    /// Gives a pen the colour of its level.
    void Recolor(PenScript& pen) const;
    /// Flies the pens together and the first one back, then tells the buttons whether another merge is possible.
    /// The other two pens are destroyed. `met` runs as they meet.
    void FlyMerge(const MergeGroup& group, Vec3 meetingPoint, std::function<void()> met = {});
    /// Ends a merge in flight at once. Call it before anything else that moves pens, and before the next merge.
    void FinishMerge() { m_MergeFlight.Finish(); }
    /// Tells the merge button whether three pens can merge.
    void RefreshMergeButton();

    /// Forgets the special pen and its bonus, and hands the pen over to be removed; empty when there is none.
    Handle<PenScript> TakeSpecialPen();

    /// Clears every canvas and flies coins from the first one to the counter.
    void ClearSoldDrawing();

private:
    Routine RemoveSpecialPenCor(int duration);

    float m_IncomeMultiplier = 0;
    float m_GetIncomePerPen = 0;
    HoldMultiplier m_RotateMultiplier;
    MergeFlight m_MergeFlight;
    int m_LastMergedPenLevel = 0;
    Handle<PenScript> m_SpecialPen;
    int m_SpecialPenIncomeValue = 0;
    RunningRoutine m_RemoveSpecialPenCoroutine;
};

} // namespace Orvanel
