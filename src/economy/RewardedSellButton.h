#pragma once

#include "economy/ShownNumber.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <vector>

namespace Orvanel {

class Image;
class IncrementalButton;
class Text;

/// The sell button's companion. It offers the sale at a multiple of its value for a rewarded video; the multiple
/// starts at 5 whenever the companion is shown and counts down.
class RewardedSellButton final : public Component {
public:
    static constexpr int TopMultiplier = 5;

    // Set by the scene.
    Handle<Text> MoneyText;
    Handle<Text> MultiplierText;
    /// Empties over the time of the current multiplier.
    Handle<Image> FillImage;
    Handle<Image> BackgroundImage;
    /// For 5X, 4X, 3X and 2X.
    std::array<Sprite, TopMultiplier - 1> BackgroundSprites;
    Handle<Orvanel::IncrementalButton> IncrementalButton;
    /// The seconds of each multiplier from 5X down, unless the remote configuration has a list as long. The first
    /// multiplier without a time stays.
    std::vector<int> FullTimes{4, 7, 10};

    /// The press: asks for the video.
    void PlayRewarded();
    /// For the game manager, once the video has finished: reports the multiplier and returns what the sale pays.
    int GetReward() const;
    /// For the game manager, after paying: empties the sell button and has the drawing cleared.
    void ResetButton();

    void SetSellAmount(int sellValue);
    /// The multiplied sell value; it saturates.
    int Value() const;
    /// Starts the offer at 5X, or hides it when no video is ready.
    void OpenRewarded();
    /// A multiplier of 1 hides the offer.
    void ChangeMultiplier(int multiplier);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    int Step() const { return TopMultiplier - m_Multiplier; }

    int m_Multiplier = TopMultiplier;
    int m_SellValue = 0;
    float m_Timer = 0;
    bool m_UseTimer = false;
    ShownNumber m_ShownValue;
};

} // namespace Orvanel
