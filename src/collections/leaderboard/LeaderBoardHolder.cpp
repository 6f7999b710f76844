/*
 * Fills one row of the leaderboard and turns a tap on it into a call to the manager. The rank
 * arrives counted from 0 and is stored counted from 1, the form that is both shown and passed on:
 * index 4 shows and sends 5.
 */
#include "collections/leaderboard/LeaderBoardHolder.h"

#include "collections/leaderboard/LeaderboardManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvanel {

void LeaderBoardHolder::SetHolderProperties(bool isMainPlayer, std::string givenName, int rank, std::string money) {
    m_IsMainPlayer = isMainPlayer;
    m_Rank = rank + 1;
    m_GivenName = std::move(givenName);
    EyeIcon->Object().SetActive(!isMainPlayer);
    HolderImage->SetSprite(isMainPlayer ? PlayerHolderSprite : NormalHolderSprite);
    RankText->SetText(std::to_string(m_Rank));
    NameText->SetText(isMainPlayer ? "You" : m_GivenName);
    MoneyText->SetText(std::move(money));
}

void LeaderBoardHolder::ButtonClicked() {
    if (!m_IsMainPlayer) {
        LeaderboardManager::Instance()->ButtonClicked(m_Rank, m_GivenName);
    }
}

} // namespace Orvanel
