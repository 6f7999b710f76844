/*
 * Turns pen weights, bought income points and running boosts into an earnings rate, and runs the
 * timed special pen and the merge flight for the machines derived from it. A grant passes from
 * RewardedWatched to SpecialOffer, whose countdown ends in the derived RemoveSpecialPen, which can
 * fetch the pen through TakeSpecialPen. The bonus in m_SpecialPenIncomeValue is part of the total
 * income, so the grant and its expiry both refresh the earnings display.
 */
#include "machines/PenMachine.h"

#include "core/EventManager.h"
#include "core/config/Config.h"
#include "machines/PenScript.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/scene/SceneObject.h"
#include "screens/GuiManager.h"

namespace Orvanel {
namespace {

// What applies where the remote configuration is silent.
constexpr float DefaultIncomeMultiplier = 0.2f;
constexpr float DefaultIncomePerPen = 1;
constexpr int DefaultSpecialPenSeconds = 20;
constexpr int DefaultSpecialPenIncome = 5;

} // namespace

void PenMachine::OnStart() {
    const Config& config = Config::Instance();
    m_IncomeMultiplier = config.GetIncomeMultiplier().value_or(DefaultIncomeMultiplier);
    m_GetIncomePerPen = config.GetIncomePerPen().value_or(DefaultIncomePerPen);
}

int PenMachine::GetTotalIncome() const {
    return SaturatingAdd(PenLevels::TotalWeight(EarningPens()), m_SpecialPenIncomeValue);
}

float PenMachine::BaseRate() const {
    // With the default factors, a total income of 10 and 3 income points give 1 * 10 * 3 * 0.2 =
    // 6. The temporary boosts come in only in CurrentRate.
    return m_GetIncomePerPen * static_cast<float>(GetTotalIncome()) * static_cast<float>(IncomeCount()) *
           m_IncomeMultiplier;
}

float PenMachine::CurrentRate() const {
    return BaseRate() * RewardedIncomeMultiplier() * RotateMultiplier() * RewardedSpeedMultiplier();
}

void PenMachine::OnInputFrame(bool held, float seconds) {
    m_RotateMultiplier.Frame(held, seconds);
}

void PenMachine::StepRotateMultiplier(float seconds) {
    // Input arrives by frame but the multiplier moves by physics step, and the display is
    // refreshed only when Step returns true.
    if (m_RotateMultiplier.Step(seconds)) {
        RefreshEarnings();
    }
}

void PenMachine::RewardedWatched(PopUpType type) {
    switch (type) {
    case PopUpType::Merge: MergePens(); break;
    case PopUpType::Gradient: SpecialOffer(); break;
    case PopUpType::ExtraMergedPen: AddOneMoreMergedPen(); break;
    default: Machine::RewardedWatched(type);
    }
}

void PenMachine::KillUpgradesForMapChange() {
    m_RotateMultiplier.Release();
    // Landing later would tell the next map's merge button about this machine's pens.
    FinishMerge();
    Machine::KillUpgradesForMapChange();
    // This has to be tested while m_SpecialPen is still set, since RemoveSpecialPen may empty it
    // through TakeSpecialPen.
    if (m_SpecialPen) {
        OfferAgain(PopUpType::Gradient);
    }
    m_SpecialPenIncomeValue = 0;
    RemoveSpecialPen();
}

void PenMachine::Promote(PenScript& pen) {
    // The level is remembered so that a later AddOneMoreMergedPen can grant a pen equal to this
    // one.
    m_LastMergedPenLevel = pen.PenLevel() + 1;
    pen.SetPenLevel(m_LastMergedPenLevel);
}

void PenMachine::Recolor(PenScript& pen) const {
    pen.SetColor(Colors[static_cast<std::size_t>(pen.PenLevel()) % Colors.size()], false);
}

void PenMachine::FlyMerge(const MergeGroup& group, Vec3 meetingPoint, std::function<void()> met) {
    m_MergeFlight.Begin(group, meetingPoint, std::move(met), [this] {
        RefreshMergeButton();
        EventManager::Hub().CheckRewardedButtonsEvent.Raise();
    });
}

void PenMachine::RefreshMergeButton() {
    EventManager::Hub().MergeButtonShowEvent.Raise(IsMergeable());
}

void PenMachine::SpecialOffer() {
    if (m_SpecialPen) {
        return;
    }
    // The handle is empty when there was no room. The bonus and the countdown below run all the
    // same.
    m_SpecialPen = AddSpecialPen();
    const Config& config = Config::Instance();
    m_SpecialPenIncomeValue = config.GetSpecialPenIncome().value_or(DefaultSpecialPenIncome);
    RefreshEarnings();

    const int duration = config.GetSpecialPenDuration().value_or(DefaultSpecialPenSeconds);
    // A grant that found no room for a pen has left its countdown running.
    m_RemoveSpecialPenCoroutine.Stop();
    m_RemoveSpecialPenCoroutine = StartRoutine(RemoveSpecialPenCor(duration));
    OpenTimer(PopUpType::Gradient, static_cast<float>(duration));
}

Routine PenMachine::RemoveSpecialPenCor(int duration) {
    for (int second = 0; second < duration; ++second) {
        co_await WaitForSeconds{1};
    }
    // The bonus has to be gone before the refresh, or the display would go on counting it.
    m_SpecialPenIncomeValue = 0;
    RefreshEarnings();
    RemoveSpecialPen();
}

Handle<PenScript> PenMachine::TakeSpecialPen() {
    m_SpecialPenIncomeValue = 0;
    // The exchange empties the member, so a second call returns an empty handle and SpecialOffer
    // can grant again.
    return std::exchange(m_SpecialPen, {});
}

void PenMachine::ApplyBackGround(int id) {
    for (const BackGroundColor& backGround : BackGroundColors) {
        if (backGround.Id == id) {
            ChangeBackGroundColor(backGround.Color);
        }
    }
}

void PenMachine::ChangeBackGroundColor(Color color) {
    for (const Handle<PaintCanvas>& canvas : PaintableTextures) {
        canvas->ClearColor = color.WithAlpha(0);
    }
    GroundMaterial->Color = color;
}

void PenMachine::ClearSoldDrawing() {
    for (const Handle<PaintCanvas>& canvas : PaintableTextures) {
        canvas->Clear();
    }
    // The coins start at the first canvas, so PaintableTextures must not be empty.
    GuiManager::Instance()->UpdateTotalMoneyAnimation(PaintableTextures.front()->Object().Position());
}

} // namespace Orvanel
