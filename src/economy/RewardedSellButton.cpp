/*
 * Runs a countdown offer that multiplies the sale's value in return for a video. Enabling it
 * starts at the top multiplier, and the clock starts after the appearing delay; each time that
 * runs out lowers the multiplier by one. The sell button supplies the value through SetSellAmount.
 * After a video, GetReward gives the payment and ResetButton then empties the sale.
 */
#include "economy/RewardedSellButton.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/analytics/Analytics.h"
#include "core/config/Config.h"
#include "economy/IncrementalButton.h"
#include "platform/animation/Animate.h"
#include "platform/base/Numbers.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvanel {

namespace {

constexpr float DefaultAppearDelay = 1;

} // namespace

void RewardedSellButton::OnEnable() {
    if (FullTimes.front() <= 0) {
        Object().Hide();
        return;
    }
    Object().SetLocalScale(0);
    // The clock stands still until the delayed scale-up completes, so the delay does not eat into
    // the time at 5X.
    m_UseTimer = false;
    Animate::Scale(Object(), 1, 0)
        .SetDelay(Config::Instance().GetSellRwButtonDelay().value_or(DefaultAppearDelay))
        .OnComplete([this] { m_UseTimer = true; });
    OpenRewarded();
}

void RewardedSellButton::OnStart() {
    if (const auto& remote = Config::Instance().GetRewardedTimers(); remote && remote->size() >= FullTimes.size()) {
        FullTimes = *remote;
    }
}

void RewardedSellButton::OnFrame() {
    // Step is 0 at 5X and 3 at 2X. The default three times therefore lead from 5X to 2X in 4 + 7 +
    // 10 = 21 s, and 2X, having no time, stays.
    if (!m_UseTimer || !HasIndex(FullTimes, Step())) {
        return;
    }
    m_Timer -= Time::FrameTime();
    const auto fullTime = static_cast<float>(FullTimes[Step()]);
    FillImage->SetFillAmount(fullTime > 0 ? m_Timer / fullTime : 0);
    if (m_Timer <= 0) {
        ChangeMultiplier(m_Multiplier - 1);
    }
}

void RewardedSellButton::OnDisable() {
    // Otherwise the delayed scale-up could still complete and start the clock after the companion
    // was hidden.
    Animate::Kill(Object());
}

void RewardedSellButton::OpenRewarded() {
    if (!GameManager::Instance()->RewardedReady()) {
        Object().Hide();
        return;
    }
    ChangeMultiplier(TopMultiplier);
    SetSellAmount(Truncate(IncrementalButton->GetSellButtonValue()));
}

void RewardedSellButton::ChangeMultiplier(int multiplier) {
    m_Multiplier = multiplier;
    // Step would be 4 here, one past the last background, so the method must leave before the
    // lookup.
    if (multiplier == 1) {
        Object().Hide();
        return;
    }
    FillImage->SetFillAmount(1);
    if (HasIndex(FullTimes, Step())) {
        m_Timer = static_cast<float>(FullTimes[Step()]);
    }
    BackgroundImage->SetSprite(BackgroundSprites.at(Step()));
    MultiplierText->SetText(std::to_string(multiplier) + "X");
    SetSellAmount(m_SellValue);
}

void RewardedSellButton::SetSellAmount(int sellValue) {
    m_SellValue = sellValue;
    if (m_ShownValue.ChangeTo(Value())) {
        MoneyText->SetText(std::to_string(Value()));
    }
}

int RewardedSellButton::Value() const {
    return SaturatingMultiply(m_Multiplier, m_SellValue);
}

void RewardedSellButton::PlayRewarded() {
    GameManager& game = *GameManager::Instance();
    game.RewardedSellArtButton = this;
    game.PlayRewardedVideo(RewardReason::ButtonSellArtRw);
}

int RewardedSellButton::GetReward() const {
    // Each call sends a report, so call it once per finished video.
    Analytics::Instance()->SendRwSell(m_Multiplier);
    return Value();
}

void RewardedSellButton::ResetButton() {
    // The zero also comes back to SetSellAmount when the sell button is linked to this companion,
    // so GetReward has to be called before this.
    IncrementalButton->SetSellButtonValue(0);
    IncrementalButton->DisableButton();
    EventManager::Hub().IncrementalButtonsEvent.Raise(IncrementalButton->Map, ButtonType::SellArt);
}

} // namespace Orvanel
