/*
 * Puts the game logic on a menu's economy cards. Each card gets an `IncrementalButton`, wired to
 * the card's parts and given an active and an inactive background. The sale also gets a rewarded
 * button at its right, and the two components refer to each other, while the merge card is handed
 * to the menu.
 */
#include "scenes/hud/EconomyRow.h"

#include "economy/IncrementalButton.h"
#include "economy/Menu.h"
#include "economy/RewardedSellButton.h"
#include "scenes/hud/ControlLayout.h"
#include "scenes/hud/EconomyCard.h"
#include "scenes/kit/Kit.h"

namespace Orvanel {

namespace {

// Takes the sale's component, which therefore has to exist first; the caller stores the returned
// one in it to close the link.
RewardedSellButton& BuildMultiplier(SceneObject& parent, IncrementalButton& sell) {
    const auto parts =
        Kit::ChunkyButton(parent, "sell-video", ControlLayout::BesideSell(ControlLayout::Side::Right), {});
    parts.Object.Hide();
    auto& multiplier = parts.Object.Add<RewardedSellButton>();
    parts.OnClick(multiplier, &RewardedSellButton::PlayRewarded);
    multiplier.IncrementalButton = sell;
    multiplier.BackgroundImage = parts.Background;
    multiplier.BackgroundSprites = {Surfaces::Button(Tone::Red), Surfaces::Button(Tone::Orange),
                                    Surfaces::Button(Tone::Purple), Surfaces::Button(Tone::Blue)};

    multiplier.MultiplierText =
        Kit::VideoBadge(parts.Face, "sell-multiplier", Place::TopBand(8, 66, 14), "", Theme::Outlined.Sized(56));
    multiplier.MoneyText =
        Kit::PriceTag(parts.Face, "sell-video-price", Place::BottomBand(34, 44, 12), "", Theme::Outlined.Sized(36));
    parts.Button.MainLabel = multiplier.MoneyText;
    // The track spans 10 to 30 from the bottom, just under the price, which starts at 34.
    SceneObject& track = Kit::Pill(parts.Face, "track", Place::BottomBand(10, 20, 22)).Object();
    multiplier.FillImage = Kit::Pill(track, "fill", Place::Fill(Insets::All(3)), Theme::CoinGold);
    return multiplier;
}

} // namespace

// Reads `menu.Map` to choose the cards, so the map must be set before this call.
void BuildEconomyRow(Menu& menu) {
    for (const EconomyCard& card : BuildEconomyCards(menu.Object(), menu.Map)) {
        auto& button = card.Object.Add<IncrementalButton>();
        card.Wire(button);
        button.ButtonImage = card.Background;
        // The active sprite is read back from the card, so each keeps its own tone.
        button.FunctionImages = {card.Background.Sprite(), Surfaces::InactiveButton()};
        if (card.Type == ButtonType::SellArt) {
            button.RewardedSellButton = BuildMultiplier(menu.Object(), button);
        } else if (card.Type == ButtonType::Merge) {
            menu.MergeButton = card.Object;
        }
    }
}

} // namespace Orvanel
