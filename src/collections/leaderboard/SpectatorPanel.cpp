/*
 * Shows the watched player's rank and name, and pulses the eye icon for as long as the panel is
 * enabled. Closing goes through LeaderboardManager, which hides this panel and so ends the pulse.
 */
#include "collections/leaderboard/SpectatorPanel.h"

#include "collections/leaderboard/LeaderboardManager.h"
#include "platform/animation/Animate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimate.h"

namespace Orvanel {
namespace {

constexpr float DimmedEyeAlpha = 0.25f;
constexpr float PulseSeconds = 1;
constexpr float RestoreSeconds = 0.1f;

} // namespace

void SpectatorPanel::SetPlayerSpecs(int rank, const std::string& playerName) {
    RankText->SetText("#" + std::to_string(rank));
    NameText->SetText(playerName);
}

void SpectatorPanel::CloseSpectator() {
    LeaderboardManager::Instance()->BackToButtonClicked();
}

void SpectatorPanel::OnEnable() {
    Animate::Alpha(*EyeIcon, DimmedEyeAlpha, PulseSeconds).SetEase(Ease::Linear).SetLoop(Loop::Yoyo);
}

void SpectatorPanel::OnDisable() {
    // The pulse is stopped first, or it would compete with the fade for the same alpha.
    Animate::Kill(*EyeIcon);
    EyeIcon->CrossFadeAlpha(1, RestoreSeconds);
}

} // namespace Orvanel
