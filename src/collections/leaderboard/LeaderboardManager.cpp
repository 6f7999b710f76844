/*
 * Ranks the active machine's earnings against a sorted list, and switches between the play screen
 * and the view of another player. Each frame compares the earnings with those last ranked and
 * updates the shown rank when they have moved far enough. ButtonClicked builds the replica and
 * hides the play controls; BackToButtonClicked destroys it, goes back to the active map's camera
 * and shows them again.
 */
#include "collections/leaderboard/LeaderboardManager.h"

#include "collections/leaderboard/LeaderBoardPanel.h"
#include "collections/leaderboard/LeaderboardMap.h"
#include "collections/leaderboard/SpectatorPanel.h"
#include "core/CameraManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/config/Config.h"
#include "economy/UpgradePanel.h"
#include "machines/Machine.h"
#include "platform/base/Numbers.h"
#include "screens/GuiManager.h"
#include "screens/PlayPanel.h"

#include <cmath>

namespace Orvanel {
namespace {

/// The rank is worked out again once the earnings have moved by more than this.
constexpr double EarningsTolerance = 0.01;
/// Out of sight of the maps.
const Vec3 ReplicaPosition{1000, 0, 1000};

void ShowPlayControls(bool shown) {
    const GuiManager& gui = *GuiManager::Instance();
    gui.PlayPanel->UpgradePanel->Object().SetActive(shown);
    gui.CoinContainer->SetActive(shown);
    // Coming back shows the art button only if the configuration turns the art house on; without a
    // value it stays hidden.
    gui.PlayPanel->ArtButton->SetActive(shown && Config::Instance().GetUseArtHouse().value_or(false));
}

} // namespace

void LeaderboardManager::OnStart() {
    ShowRank(PlayerEarnings());
}

void LeaderboardManager::OnFrame() {
    const float earnings = PlayerEarnings();
    // The comparison is with the earnings last ranked, not with last frame's, so a slow drift adds
    // up until it passes the tolerance.
    if (std::abs(earnings - m_LastRevenue) > EarningsTolerance) {
        ShowRank(earnings);
    }
}

void LeaderboardManager::ShowRank(float earnings) {
    GuiManager::Instance()->PlayPanel->UpgradePanel->SetRanking(GetRank(earnings));
    m_LastRevenue = earnings;
}

float LeaderboardManager::PlayerEarnings() {
    return GameManager::Instance()->ActiveMachine()->GetEarningPerSecond(true);
}

int LeaderboardManager::GetRank(float money) const {
    int rank = Count(Setups);
    // Walks up from the last rank past everyone who does not earn more, ties included. With
    // revenues of 50, 30 and 10, money of 20 passes the 10 and stops at rank 2, while 5 stays at
    // 3. An empty list gives 0.
    while (rank > 1 && !(Setups[rank - 1].Revenue > money)) {
        --rank;
    }
    return rank;
}

const LeaderboardSetup& LeaderboardManager::GetSetup(int index) const {
    return Setups.at(index);
}

void LeaderboardManager::ButtonClicked(int rank, const std::string& playerName) {
    // The handle holds a single replica, so an earlier one has to go before it is overwritten.
    CloseOtherPlayer();
    m_LeaderboardMap = LeaderboardMapPrefab.Instantiate(ReplicaPosition, NoRotation).Get<LeaderboardMap>();
    m_LeaderboardMap->Init(GetSetup(rank - 1));

    const GuiManager& gui = *GuiManager::Instance();
    gui.LeaderBoardPanel->Object().Hide();
    gui.SpectatorPanel->Object().Show();
    ShowPlayControls(false);
    gui.SpectatorPanel->SetPlayerSpecs(rank, playerName);
}

void LeaderboardManager::BackToButtonClicked() {
    CloseOtherPlayer();
    GuiManager::Instance()->SpectatorPanel->Object().Hide();
    CameraManager::Instance()->ChangeCamera(Registry::ActiveMapIndex());
    ShowPlayControls(true);
}

void LeaderboardManager::CloseOtherPlayer() {
    if (m_LeaderboardMap) {
        m_LeaderboardMap->Object().Destroy();
    }
}

} // namespace Orvanel
