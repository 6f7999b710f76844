/*
 * Decides when the rating screen is due and what follows a rating. The last moment used is kept in
 * the registry, so each check looks for the first later one on the schedule, and a moment is not
 * offered again after a restart.
 */
#include "screens/rating/RateusManager.h"

#include "core/Registry.h"
#include "platform/services/Services.h"
#include "screens/GuiManager.h"
#include "screens/rating/RateusPanel.h"

namespace Orvanel {
namespace {

constexpr int LowestStoreRating = 4;

} // namespace

RateusManager& RateusManager::Instance() {
    return ProcessState<RateusManager>();
}

int RateusManager::GetNextRateusSeconds() const {
    if (!m_RateUsSeconds) {
        return MaxInt;
    }
    const int last = Registry::LastRateusSeconds();
    // Relies on the ascending order: with 300 and 900 on the list and 300 used, the result is 900.
    const auto next = std::ranges::find_if(*m_RateUsSeconds, [last](int moment) { return moment > last; });
    return next == m_RateUsSeconds->end() ? MaxInt : *next;
}

void RateusManager::CheckRateus(int secondsPassed) const {
    const int next = GetNextRateusSeconds();
    RateusPanel* panel = GuiManager::Instance()->RateusPanel;
    // A moment counts only once it is exceeded, so 300 opens at 301. Without a panel it stays
    // unused.
    if (next >= secondsPassed || !panel) {
        return;
    }
    if (!Registry::RateusGiven()) {
        panel->Open();
        // Set after Open, which clears the callback.
        panel->OnRatingGiven = OnRatingGiven;
    }
    // Used up even when the player has already rated. If several moments have passed, each call
    // uses one.
    Registry::LastRateusSeconds.Set(next);
    Registry::Save();
}

void RateusManager::OnRatingGiven(int rating) {
    Registry::RateusGiven.Set(true);
    Registry::Save();
    if (rating >= LowestStoreRating) {
        Services::Get().Links->Open(Services::Get().App->Settings().StoreUrl);
    }
}

void RateusManager::CloseRateus() {
    GuiManager::Instance()->RateusPanel->Close();
}

} // namespace Orvanel
