#pragma once

#include "core/ButtonType.h"
#include "core/Maps.h"
#include "core/PopUpType.h"
#include "machines/shared/Boost.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace Orvanel {

class DrawTypeUI;
class VirtualCamera;

/// The drawing machine of a map: the one face that the rest of the game sees, and what all three machines do alike.
/// While its map is shown it answers purchases, menu choices and rewards, reads the press-and-hold input and counts
/// its boosts down. A machine that overrides a life-cycle callback calls the one here.
class Machine : public Component {
public:
    Maps Map() const { return m_Map; }
    /// The player holds the screen to speed this machine up.
    bool IsHolding() const { return m_IsHolding; }

    /// Coins a second right now, with boosts and holding.
    float GetEarningPerSecond() const { return CurrentRate(); }
    /// Coins a second without boosts and holding, where the machine knows such a rate. The flag is not read.
    float GetEarningPerSecond(bool) const { return BaseRate(); }
    /// The value that the drawing must reach before it can be sold.
    virtual float GetSellLimit() const;

    /// Whether the upgrade behind a button can go no further. Selling and merging never are.
    bool IsMaxed(ButtonType type) const;
    /// The tests behind IsMaxed: pens (or particle systems), scale (or arms) and income points.
    virtual bool IsPenMaxed() const = 0;
    virtual bool IsScaleMaxed() const = 0;
    virtual bool IsIncomeMaxed() const = 0;

    /// Whether three pens can merge. Never on a machine without pens.
    virtual bool IsMergeable() { return false; }
    /// Merges three pens if it can.
    virtual void Merge() {}

    /// The colour of the background at a position of the menu.
    virtual Color GetBackGroundColor(int index) const = 0;

    /// Applies a purchase or a sale on this machine's map, then has the buttons and the earnings display refreshed.
    void IncrementalButtons(Maps map, ButtonType type);
    /// Applies and stores a draw type or a background chosen on this machine's map.
    void MenuButtons(Maps map, DrawTypeUI& item);
    /// Grants the reward of a finished pop-up video.
    virtual void RewardedWatched(PopUpType type);

    /// Start and end the income boost and the speed boost.
    void SetRewardedIncome();
    void SetRewardedSpeed();
    void SetNormalIncome();
    void SetNormalSpeed();

protected:
    /// `speedBoost` is the factor of this machine's speed boost.
    Machine(Maps map, float speedBoost);

    /// Subscribes to the purchase, menu and reward channels.
    void OnEnable() override;
    /// Reads the hold input and counts the boosts down. Both stand still while a button is down.
    void OnFrame() override;
    /// Lets go of the hold and runs KillUpgradesForMapChange.
    void OnDisable() override;

    virtual float CurrentRate() const = 0;
    virtual float BaseRate() const { return CurrentRate(); }

    /// Carries out a purchase or a sale; types that the machine does not know do nothing.
    virtual void ApplyPurchase(ButtonType type) = 0;
    /// Show a menu choice. The caller stores it.
    virtual void ApplyDrawType(int id) = 0;
    virtual void ApplyBackGround(int id) = 0;

    /// The screen was pressed or let go; IsHolding already tells which. Every press gets its release.
    virtual void OnHoldChanged() {}
    /// Runs in every frame in which no button is down. `held`: the pointer is on the screen.
    virtual void OnInputFrame(bool /*held*/, float /*seconds*/) {}
    /// The speed boost began or ended.
    virtual void OnSpeedBoostChanged() {}

    /// Ends the running boosts as the map is left, and has the menu offer them again.
    virtual void KillUpgradesForMapChange();
    /// Sets this map's on-screen offer flag of a reward.
    void OfferAgain(PopUpType type) const;

    float RewardedIncomeMultiplier() const { return m_IncomeBoost.Factor(); }
    float RewardedSpeedMultiplier() const { return m_SpeedBoost.Factor(); }
    /// The sell limit's share of the rate: a fifth while the screen is held, so holding does not raise the limit.
    float SellLimitShare() const;

    /// The stored menu choices, brought inside the tables.
    int StoredDrawType(int drawTypeCount) const;
    int StoredBackGround(int backGroundCount) const;

    /// The virtual camera that shows this map.
    VirtualCamera& MapCamera() const;

    /// An income tick: income point `index` shows `shown`, and the drawing's value grows by `earned`. Both are
    /// truncated.
    static void RaiseIncome(int index, float shown, float earned);
    /// Shows the current rate on the earnings display.
    void RefreshEarnings() const;
    /// Has this map's upgrade buttons ask again whether they are maxed.
    void RefreshMaxedButtons() const;
    /// Starts a countdown display.
    static void OpenTimer(PopUpType type, float seconds);

private:
    void SetHolding(bool holding);

    Maps m_Map;
    Boost m_IncomeBoost;
    Boost m_SpeedBoost;
    bool m_IsHolding = false;
};

} // namespace Orvanel
