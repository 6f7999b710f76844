#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace Orvanel {

class Image;
class Text;

/// A row of the leaderboard. Tapping a made-up player's row opens the spectator view of that player.
class LeaderBoardHolder final : public Component {
public:
    // Set by the scene.
    Handle<Image> HolderImage;
    /// The background of the player's own row, and of every other.
    Sprite PlayerHolderSprite;
    Sprite NormalHolderSprite;
    Handle<Text> RankText;
    Handle<Text> NameText;
    Handle<Text> MoneyText;
    Handle<Image> EyeIcon;

    /// `rank` counts from 0.
    void SetHolderProperties(bool isMainPlayer, std::string givenName, int rank, std::string money);
    void ButtonClicked();

private:
    bool m_IsMainPlayer = false;
    int m_Rank = 0;
    std::string m_GivenName;
};

} // namespace Orvanel
