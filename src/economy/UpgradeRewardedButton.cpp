/*
 * Slides a reward offer in from the side and, when pressed, trades it for a video. The position
 * and scale recorded in OnCreate are the base for every later movement, so they must be read
 * before OnEnable shifts the object.
 */
#include "economy/UpgradeRewardedButton.h"

#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "economy/Menu.h"
#include "platform/animation/Animate.h"

namespace Orvanel {

namespace {

constexpr float SlideSeconds = 1;
constexpr float PulseScale = 0.9f;
constexpr float PulseSeconds = 0.5f;

} // namespace

void UpgradeRewardedButton::OnCreate() {
    m_OriginalPos = Object().Rect().AnchoredPosition;
    m_OriginalScale = Object().LocalScale();
}

void UpgradeRewardedButton::OnEnable() {
    // With a resting x of 100 and the default distance, a left-hand offer starts at -400 and
    // slides back to 100.
    Object().Rect().AnchoredPosition.x = m_OriginalPos.x + (LeftSide ? -MoveAmount : MoveAmount);
    Object().SetLocalScale(m_OriginalScale);
    Animate::AnchoredX(Object(), m_OriginalPos.x, SlideSeconds).SetEase(Ease::OutBack);
}

void UpgradeRewardedButton::OnDisable() {
    Animate::Kill(Object());
    Object().Rect().AnchoredPosition = m_OriginalPos;
}

void UpgradeRewardedButton::Claim() {
    GameManager& game = *GameManager::Instance();
    // Without a ready video the press does nothing and the offer stays open.
    if (!game.RewardedReady()) {
        return;
    }
    game.PlayRewardedVideo(PopUpTypeToRewardReason(PopUpType));
    if (Menu) {
        Menu->CloseRewardedButton(PopUpType);
    }
    Analytics::Instance()->SendButtonRewardedClicked(Registry::ActiveMap(), PopUpType);
}

void UpgradeRewardedButton::StartPulse() {
    // Ending the old pulse first restores the scale, so a second start does not take a half-shrunk
    // size as its base.
    StopPulse();
    m_Pulse = Animate::Scale(Object(), PulseScale, PulseSeconds).SetEase(Ease::Linear).SetLoop(Loop::Yoyo);
}

void UpgradeRewardedButton::StopPulse() {
    m_Pulse.Kill();
    Object().SetLocalScale(m_OriginalScale);
}

RewardReason UpgradeRewardedButton::PopUpTypeToRewardReason(Orvanel::PopUpType type) {
    return type == Orvanel::PopUpType::DrawType ? RewardReason::None : RewardReasonOf(type);
}

} // namespace Orvanel
