#pragma once

#include "core/ButtonType.h"
#include "core/EconomyCurrency.h"
#include "core/Maps.h"
#include "economy/DrawingSale.h"
#include "economy/PriceList.h"
#include "economy/ShownNumber.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <string>

namespace Orvanel {

class Button;
class Text;

/// What every button of a map's economy row does alike: it prices and stores levels, pays for upgrades and merges,
/// and, as the sell button, gathers and pays out the drawing's value. A derived button decides how it looks and in
/// which order a press takes these steps.
class EconomyButton : public Component {
public:
    // Set by the scene.
    Handle<Orvanel::Button> Button;
    /// The price, or the sell value.
    Handle<Text> MoneyText;
    Orvanel::ButtonType ButtonType = Orvanel::ButtonType::SellArt;
    /// The price face and the watch-a-video face.
    std::array<Handle<SceneObject>, 2> UiParents;
    /// The map whose row holds the button.
    Maps Map = Maps::Trochel;

    /// The press: buys, merges or sells, or asks for a video when the coins fall short.
    void PointerDown();
    void PointerUp();

    /// Switch the button on and off.
    virtual void EnableButton() = 0;
    virtual void DisableButton(bool initial = false) = 0;
    /// Shows the watch-a-video face or the price face.
    void ChangeUiStatus(bool rewarded);

    /// Takes the prices now in force.
    void GetButtonPrices();
    /// The price of the next level: both what is shown and what is taken.
    int GetPrice() const;
    void SetMoneyText();
    /// Stores one more level.
    void UpdateRegistry();

    float GetSellButtonValue() const { return m_Sale.Value(); }
    virtual void SetSellButtonValue(float value) { m_Sale.SetValue(value); }
    /// Adds an amount that the machine announced. Only the sell button takes it.
    void IncreaseSellButtonValue(int value);

    /// Count a purchase towards the pop-up that may follow it.
    void CheckForNextMerge() const;
    virtual void CheckForNextIncome() const;

    static EconomyCurrencySpent ButtonTypeToEconomy(Orvanel::ButtonType type);
    static std::string FormatNumber(int number);

protected:
    void OnCreate() override;

    /// A maxed button ignores presses.
    virtual bool IsMaxed() const = 0;
    /// The steps of a press that was accepted.
    virtual void PressUpgradeOrSell() = 0;
    virtual void PressMerge() = 0;

    bool IsSellButton() const { return ButtonType == Orvanel::ButtonType::SellArt; }
    /// True for the upgrade and merge types.
    bool SellsLevels() const { return !IsSellButton() && ButtonType != Orvanel::ButtonType::RewardedSellArt; }
    bool CanAfford() const;
    int PriceOf(int level) const;
    /// Reads the level that a map has stored for this type.
    void ReadLevel(Maps map);

    /// Lets the button be pressed, or dims its label and does not.
    void SetUsable(bool usable);
    void ShowMaxedText();

    /// Asks for the video that grants this upgrade or merge for free.
    void AskForVideo() const;
    /// Has the machine carry out this button's purchase or sale.
    void RaisePurchase() const;
    /// Stores the next level, reports and takes the price, and shows the next one.
    void PayForUpgrade();
    void ReportClick() const;

    /// Pays and merges, or asks for the merge video, and hides the button. When no merge is possible any more it
    /// only hides, and returns false.
    bool BeginMerge();
    /// Reports the press and stores the next merge level, whether the merge was paid or asked for by video.
    void EndMerge();

    const DrawingSale& Sale() const { return m_Sale; }
    /// Adds this frame's earnings to the sell value and shows it.
    void GrowSellValue();
    /// Switches the sell button on, and tells the tutorial, if the value has reached the limit.
    void WakeAtSellLimit(int limitMultiplier);
    void StartSellPulse();
    void StopSellPulse();
    /// Pays the drawing's value and shows 0.
    void PayOutSale();

private:
    void ShowNumber(int number);

    PriceList m_ButtonPrices;
    int m_ButtonLevel = 0;
    DrawingSale m_Sale;
    ShownNumber m_ShownNumber;
    /// Stands before a number, but not before the word for maxed.
    Sprite m_CoinIcon;
    Vec3 m_NormalScale{1};
};

} // namespace Orvanel
