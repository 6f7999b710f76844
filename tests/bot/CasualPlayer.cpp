/*
 * Turns one look at the screen into one turn of play. The glance goes to the diary first, then a
 * fixed order of reactions picks what to tap, and when nothing comes of it the turn is spent
 * holding or pausing. Taps go through one helper that turns an unreachable button into false, so a
 * failed purchase can still lead to a sale in the same turn.
 */
#include "bot/CasualPlayer.h"

#include "bot/Glance.h"
#include "platform/scene/Time.h"
#include "playtest/ActionError.h"
#include "playtest/Player.h"

namespace Orvanel::Bot {
namespace {

constexpr double SecondsAfterTap = 0.4;
constexpr double HoldSeconds = 4;
constexpr double PauseSeconds = 1;
constexpr double SeldomSellSeconds = 45;

constexpr std::string_view SellHint = "Sell your drawing";
constexpr std::string_view PatternHint = "Try a new pattern";

} // namespace

void CasualPlayer::TakeTurn() {
    const Glance glance = Glance::Take();
    m_Diary.Observe(Time::Now(), glance, glance.NextMapPrice && !Wish(glance));
    if (Act(glance)) {
        return;
    }
    // Held time chases its share of the clock. With a share of 0.5 at 100 seconds, 48 held seconds
    // lead to another hold and 52 to a pause.
    if (m_HeldSeconds < m_Habits.HoldShare * Time::Now()) {
        Hold();
    } else {
        m_Finger.Wait(PauseSeconds);
    }
}

bool CasualPlayer::Act(const Glance& glance) {
    if (glance.Dismiss) {
        return Tap(*glance.Dismiss);
    }
    if (glance.Hint == PatternHint) {
        return TryNewPattern();
    }
    if (glance.IsFullyUpgraded && !glance.NextMapPrice) {
        return glance.Map > 0 && Tap("previous-map");
    }

    const Offer* wish = Wish(glance);
    if (wish && wish->IsAffordable && Tap(wish->Button)) {
        m_Diary.NotePurchase(Time::Now());
        return true;
    }
    // Without a wish there is a map price to read: a too dear offer implies one, and an empty list
    // means fully upgraded, which gets past the check above only with a price.
    const int wishedPrice = wish ? wish->Price : *glance.NextMapPrice;
    // The counter is rounded: it may show the price while a few coins are still missing.
    if (!wish && glance.Coins > wishedPrice) {
        return Tap("next-map");
    }
    if (WantsToSell(glance, wishedPrice) && Tap("sell")) {
        m_LastSale = Time::Now();
        return true;
    }
    return false;
}

bool CasualPlayer::TryNewPattern() {
    // The first locked pattern is only given for a video.
    return Tap("draw-types") && Tap("draw-type-2");
}

const Offer* CasualPlayer::Wish(const Glance& glance) const {
    if (glance.Offers.empty()) {
        return nullptr;
    }
    const Offer& cheapest = glance.Offers.front();
    // With a share of 0.1 and a map at 1000, an offer at 90 is bought and one at 110 is passed
    // over.
    const bool isTooDear = glance.NextMapPrice && cheapest.Price > m_Habits.SpendShare * *glance.NextMapPrice;
    return isTooDear ? nullptr : &cheapest;
}

bool CasualPlayer::WantsToSell(const Glance& glance, int wishedPrice) const {
    if (!glance.CanSell) {
        return false;
    }
    if (m_Habits.Selling == Selling::Often || glance.Hint == SellHint) {
        return true;
    }
    const bool isTooSoon =
        m_Habits.Selling == Selling::Seldom && m_LastSale && Time::Now() < *m_LastSale + SeldomSellSeconds;
    return !isTooSoon && glance.Coins + glance.DrawingValue >= wishedPrice;
}

bool CasualPlayer::Tap(std::string_view button) {
    try {
        m_Finger.Tap(button);
    } catch (const ActionError&) {
        return false;
    }
    m_Finger.Wait(SecondsAfterTap);
    return true;
}

void CasualPlayer::Hold() {
    m_Finger.Hold(HoldSeconds);
    m_HeldSeconds += HoldSeconds;
}

} // namespace Orvanel::Bot
