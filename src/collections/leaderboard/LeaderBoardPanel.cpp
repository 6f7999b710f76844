/*
 * Fills the leaderboard's rows each time the panel is enabled. All rows are first written as
 * made-up players, then the one at the player's rank is written over with the player's own figures
 * and announced through PlayerRowShown.
 */
#include "collections/leaderboard/LeaderBoardPanel.h"

#include "collections/leaderboard/LeaderBoardHolder.h"
#include "collections/leaderboard/LeaderboardManager.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "screens/GuiManager.h"

namespace Orvanel {
namespace {

std::string MoneyText(float earningPerSecond) {
    return FormatFixed(earningPerSecond, 2) + "/秒";
}

} // namespace

void LeaderBoardPanel::OnEnable() {
    const LeaderboardManager& leaderboard = *LeaderboardManager::Instance();
    for (int index = 0; index < LeaderboardManager::PlayerCount; ++index) {
        // Rows are made once and reused. Writing them all again also turns the player's former row
        // back into a made-up one when the rank has moved.
        if (!HasIndex(m_HoldersList, index)) {
            m_HoldersList.emplace_back(PlayerHolderPrefab.Instantiate<LeaderBoardHolder>(Content));
        }
        const LeaderboardSetup& setup = leaderboard.GetSetup(index);
        m_HoldersList[index]->SetHolderProperties(false, setup.Name, index, MoneyText(setup.Revenue));
    }

    const float earnings = LeaderboardManager::PlayerEarnings();
    // Ranks count from 1 and rows from 0, so rank 7 is row 6.
    const int playerIndex = leaderboard.GetRank(earnings) - 1;
    LeaderBoardHolder& playerRow = *m_HoldersList.at(playerIndex);
    playerRow.SetHolderProperties(true, "YOU", playerIndex, MoneyText(earnings));
    PlayerRowShown.Raise(playerRow.Object());
}

void LeaderBoardPanel::CloseLeaderBoard() {
    GuiManager::Instance()->CloseLeaderBoard();
}

} // namespace Orvanel
