#include "screens/PlayPanel.h"

#include "collections/ArtManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/config/Config.h"
#include "platform/animation/Animate.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace Orvanel {

namespace {

constexpr float BumpScale = 1.2f;
constexpr float BumpSeconds = 0.1f;

/// A bump that is still running first jumps to the end of its current step, and the new one starts from there.
/// Completing the growth starts the shrink, which would fight the new bump, so that is dropped at once.
void Bump(SceneObject& icon) {
    Animate::Complete(icon);
    Animate::Kill(icon);
    Animate::Scale(icon, BumpScale, BumpSeconds).SetEase(Ease::Linear).OnComplete([&icon] {
        Animate::Scale(icon, 1, BumpSeconds).SetEase(Ease::Linear);
    });
}

bool HasAnyPhoto(const ArtManager& photos) {
    return std::ranges::any_of(AllMaps, [&](Maps map) { return photos.GetPhotoCount(map) >= 1; });
}

} // namespace

void PlayPanel::OnEnable() {
    Listen(EventManager::Hub().UpdateCoinEvent, &PlayPanel::UpdatePanel);
}

void PlayPanel::OnStart() {
    GameManager::Instance()->OnCoinUpdated.Subscribe(this, &PlayPanel::UpdateCoins);
    ShowCoins();
    RefreshArtButton(true);
}

void PlayPanel::OnFrame() {
    if (!m_RewardedReady && GameManager::Instance()->RewardedReady()) {
        m_RewardedReady = true;
        UpdateCoins();
    }
}

void PlayPanel::UpdatePanel() {
    ShowCoins();
    LevelText->SetText(fmt::format("LEVEL {}", Registry::CurrentLevelNo()));
    Bump(*MoneyIcon);
}

void PlayPanel::UpdateCoins() {
    ShowCoins();
    RefreshArtButton(m_RewardedReady);
}

void PlayPanel::CloseArtHouseButton() {
    ArtButton->Hide();
}

void PlayPanel::ShowCoins() {
    MoneyText->SetText(GameManager::FormatNumber(Registry::CoinCount()));
}

void PlayPanel::RefreshArtButton(bool mayShow) {
    const ArtManager* photos = ArtManager::Instance();
    if (!photos || !ArtButton) {
        return;
    }
    const bool isSwitchedOn = Config::Instance().GetUseArtHouse().value_or(false);
    if (!isSwitchedOn) {
        photos->RenderCamera->Object().Hide();
    }
    ArtButton->SetActive(isSwitchedOn && mayShow && HasAnyPhoto(*photos));
}

} // namespace Orvanel
