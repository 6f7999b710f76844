/*
 * Runs the shop's screen. Activating a tab merely records it here; FilterSelected then builds its
 * pages, writes the prices and previews the equipped item. A random unlock charges and saves
 * first, then sweeps the border, then reveals, with m_UnrevealedItem carrying the item from the
 * payment to the reveal. Closing in between completes the reveal.
 */
#include "collections/shop/ShopPanel.h"

#include "collections/shop/ShopElementContainer.h"
#include "collections/shop/ShopFilter.h"
#include "collections/shop/ShopManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "platform/base/Strings.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimate.h"
#include "screens/GuiManager.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

// The floating message.
constexpr float MessageRise = 400;
constexpr float MessageRiseSeconds = 1;
// Longer than the rise, so the text goes on fading for 1.5 seconds after it has stopped.
constexpr float MessageFadeSeconds = 2.5f;

ShopManager& Shop() {
    return *ShopManager::Instance();
}

void ShowTextIf(bool shown, Text& label, std::string text) {
    label.Object().SetActive(shown);
    if (shown) {
        label.SetText(std::move(text));
    }
}

} // namespace

void ShopPanel::Initialize() {
    Shop().PreviewItemChanged.Subscribe(this, &ShopPanel::OnPreviewItemChanged);
    std::vector<ShopItem*> items;
    for (ShopItem& item : Shop().ShopInventory.Items) {
        items.push_back(&item);
    }
    for (ShopFilter* tab : Filters) {
        tab->Initialize(items, nullptr);
    }
}

void ShopPanel::Open() {
    Object().Show();
    Analytics::Instance()->SendShopOpen();
    YouNeedMoreText->Object().Hide();
    IgnoreClickImage->Hide();
    if (ShopFilter* tab = OpeningFilter()) {
        tab->SetIsActive(true);
    }
    FilterSelected();
}

ShopFilter* ShopPanel::OpeningFilter() const {
    const ShopItem* gift = GameManager::Instance()->LastReceivedGift;
    for (ShopFilter* tab : Filters) {
        // With a gift this finds a tab without sub-tabs, whose activation also opens its parents;
        // without one it is the first top-level tab.
        if (ShopFilter* match = gift ? tab->GetMatchedFilterInSubs(*gift) : tab) {
            return match;
        }
    }
    return nullptr;
}

void ShopPanel::Close() {
    // Hiding the screen stops a sweep, and what was paid for must not stay locked.
    RevealUnlockedItem();
    Object().Hide();
    Analytics::Instance()->SendShopClose();
    IgnoreClickImage->Hide();
    // A cleared tab activates afresh on the next opening. m_ActiveFilter stays set, so prices can
    // still be worked out.
    for (ShopFilter* tab : Filters) {
        tab->Clear();
    }
}

void ShopPanel::SetActiveFilter(ShopFilter& filter) {
    if (&filter != m_ActiveFilter) {
        OnActiveFilterChanged(std::exchange(m_ActiveFilter, filter), &filter);
    }
}

void ShopPanel::OnActiveFilterChanged(ShopFilter* previous, ShopFilter* /*current*/) {
    if (previous) {
        previous->Clear();
    }
}

void ShopPanel::FilterSelected() {
    // The pages come first, because building them selects the equipped item that is previewed
    // below. A tab without one leaves the last preview standing.
    UpdateElementContainer(nullptr);
    UpdateButtonsText();
    if (const ShopItem* selected = ElementContainer->SelectedShopItem()) {
        Shop().PreviewItem(*selected);
    }
}

void ShopPanel::UpdateElementContainer(ShopItem* focusItem) {
    ElementContainer->ClearItems();
    if (m_ActiveFilter) {
        ElementContainer->CreateItems(m_ActiveFilter->GetItems());
        ElementContainer->SetStartingScreen(focusItem);
    }
}

void ShopPanel::UpdateButtonsText() {
    if (m_ActiveFilter) {
        UnlockText->SetText(fmt::format("{0}<sprite index=0>", m_ActiveFilter->GetUnlockRandomPrice()));
        WatchWinText->SetText(fmt::format("+{0}<sprite index=0 tint=1>", m_ActiveFilter->GetWatchAndRewardCoinPrice()));
    }
}

void ShopPanel::ItemSelected(ShopItem& item) {
    if (!ElementContainer || !(item.IsOwned || item.IsVisible)) {
        return;
    }
    ElementContainer->SetSelectedShopItem(&item);
    if (item.IsOwned && !item.IsEquipped) {
        Shop().SetEquippedItem(item.UniqueName);
        // The item that has just lost its place needs its mark removed too, not just the new one
        // added.
        ElementContainer->Refresh();
    }
    Shop().PreviewItem(item);
}

void ShopPanel::OnPreviewItemChanged(const ShopItem& item) {
    ShowTextIf(!RemoveWhitespace(item.Title).empty(), *NameText, ToUpperAscii(item.Title));
    ShowTextIf(item.BonusPercentage > 0, *BonusText, fmt::format("{0}% BONUS CASH", item.BonusPercentage));
}

void ShopPanel::AnimateYouNeedMore(std::string text) {
    SceneObject& message = YouNeedMoreText->Object();
    message.Show();
    YouNeedMoreText->SetText(std::move(text));
    // The old animation has to stop before the reset, or it would go on moving and fading the new
    // text.
    m_YouNeedMoreSequence.Kill();
    YouNeedMoreText->SetAlpha(1);
    message.Rect().AnchoredPosition = Vec2(0);
    m_YouNeedMoreSequence.Join(Animate::AnchoredY(message, MessageRise, MessageRiseSeconds));
    m_YouNeedMoreSequence.Join(Animate::Alpha(*YouNeedMoreText, 0, MessageFadeSeconds));
}

void ShopPanel::UnlockClick() {
    StartRoutine(UnlockRandom());
}

Routine ShopPanel::UnlockRandom() {
    if (!ElementContainer->GoToNextRandomItemPage()) {
        AnimateYouNeedMore("No more item to unlock");
        co_return;
    }
    // A page was found, and pages are built only for an active tab, so m_ActiveFilter is set.
    const int price = m_ActiveFilter->GetUnlockRandomPrice();
    if (Registry::CoinCount() < price) {
        AnimateYouNeedMore("You Need More <sprite=0>");
        co_return;
    }
    GameManager::Instance()->UpdateCoinsDiff(WrappingMultiply(price, -1), true);
    // Not null, since the page in view has an unowned item. Charging and saving both come before
    // the first co_await, so closing the screen cannot fall between them.
    m_UnrevealedItem = ElementContainer->GetRandomAccessory();
    ShopManager::StoreOwnership(*m_UnrevealedItem);

    IgnoreClickImage->Show();
    // Leaves the border to the sweep.
    ElementContainer->SetSelectedShopItem(nullptr);
    co_await ElementContainer->PlayUnlockAnimations();
    RevealUnlockedItem();
}

void ShopPanel::RevealUnlockedItem() {
    // Emptied at once, so the reveal happens a single time, whether the sweep ends or Close gets
    // here first.
    ShopItem* item = std::exchange(m_UnrevealedItem, nullptr);
    if (!item) {
        return;
    }
    IgnoreClickImage->Hide();
    // The flag must be set before ItemSelected, which equips an item only if it is owned.
    Shop().SetOwnedItem(item->UniqueName);
    ItemSelected(*item);
    GameManager::Instance()->LastReceivedGift = item;
    Analytics::Instance()->SendShopItemBuy(ToString(item->ItemCategory), item->UniqueName);
    ElementContainer->Refresh();
    // One more unlock can change the price.
    UpdateButtonsText();
}

void ShopPanel::ExitClick() {
    GuiManager::Instance()->CloseShop();
}

void ShopPanel::WatchWinSuccess() {
    if (m_ActiveFilter) {
        // The amount follows from the unlock price, not from the coins the player has.
        GameManager::Instance()->UpdateCoinsDiff(m_ActiveFilter->GetWatchAndRewardCoinPrice(), true);
    }
}

} // namespace Orvanel
