#pragma once

#include "economy/EconomyButton.h"
#include "platform/ui/Sprite.h"

namespace Orvanel {

class Image;
class RewardedSellButton;

/// A button of a map's economy row: an upgrade, the merge or the sale.
///
/// An upgrade or merge button wears one of four faces: maxed, buyable, free for a video, or disabled. The sell button
/// gathers the drawing's value, and wakes and pulses once that is worth selling.
class IncrementalButton final : public EconomyButton {
public:
    // Set by the scene.
    /// The active and the inactive background.
    std::array<Sprite, 2> FunctionImages;
    Handle<Image> ButtonImage;
    /// The sell button's companion; may be empty.
    Handle<Orvanel::RewardedSellButton> RewardedSellButton;

    /// The buyable face, unless the upgrade is maxed. The sell button also pulses and shows its companion.
    void EnableButton() override;
    /// The disabled face. The sell button also stops pulsing and hides its companion. The flag is not read.
    void DisableButton(bool initial = false) override;
    void SetMaxed();
    void SetRewarded();
    /// Chooses the face from the machine's maxed test, the coins and whether a video is ready.
    void AdjustButton();
    /// Whether the active map's machine can take no more of this upgrade.
    bool IsMaxed() const override;

    /// Reads the active map's stored level and shows its price.
    void SetButtonLevel();
    /// Also passes the value on to the companion.
    void SetSellButtonValue(float value) override;

    void OnCoinUpdated();
    void OnCheckButton(Maps map);
    void MapChanged();

private:
    void OnEnable() override;
    void OnFrame() override;

    void ShowFace(bool usable, bool rewarded);
    void ShowCompanion(bool shown);
    void PressUpgradeOrSell() override;
    void PressMerge() override;
};

} // namespace Orvanel
