#pragma once

#include "economy/EconomyButton.h"

namespace Orvanel {

class Image;

/// The older variant of IncrementalButton, which the play screen no longer uses. It swaps two images where that one
/// swaps sprites, remembers its last maxed test, has no sell multiplier, and announces a press before it pays.
class UpgradeButton final : public EconomyButton {
public:
    // Set by the scene.
    /// Shown while the button is off, and while it is on.
    Handle<Orvanel::Image> ClosedImage;
    Handle<Orvanel::Image> Image;

    /// On, unless the upgrade is maxed.
    void EnableButton() override;
    /// Off, or free for a video while one is ready. The flag is not read.
    void DisableButton(bool initial = false) override;
    /// Asks a map's machine whether this upgrade is maxed. Particle systems never count as maxed.
    void CheckMaxed(Maps map);
    void SetMax();

    void OnCoinUpdated();
    void MapChanged();
    /// Counts the purchase only while the coins are below the third price.
    void CheckForNextIncome() const override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    bool IsMaxed() const override { return m_Maxed; }
    void ShowLook(bool isOn, bool rewarded);
    void PressUpgradeOrSell() override;
    void PressMerge() override;

    int m_SellLimitMultiplier = 0;
    bool m_Maxed = false;
};

} // namespace Orvanel
