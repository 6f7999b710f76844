/*
 * Tests the drawing's value against the sell limit, hands it to the photo, and turns it into
 * coins.
 */
#include "economy/DrawingSale.h"

#include "collections/ArtManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "core/config/Config.h"
#include "machines/Machine.h"
#include "screens/tutorial/TutorialManager.h"

namespace Orvanel {

namespace {

constexpr int DefaultLimitMultiplier = 25;

} // namespace

int DrawingSale::SellLimitMultiplier() {
    return Config::Instance().GetSellButtonActivationDelay().value_or(DefaultLimitMultiplier);
}

bool DrawingSale::HasReachedLimit(const Machine& machine, int limitMultiplier) const {
    // A sell limit of 40 and a multiplier of 25 ask for 1000. The first test keeps a limit of 0
    // from being met by an empty drawing.
    return m_SellButtonValue > 0 && m_SellButtonValue >= machine.GetSellLimit() * static_cast<float>(limitMultiplier);
}

void DrawingSale::Photograph() const {
    if (ArtManager* photos = ArtManager::Instance()) {
        // Passes the present value, so a call after PayOut would pass 0.
        photos->TakePhoto(Coins());
    }
}

void DrawingSale::PayOut() {
    Analytics::Instance()->SendCurrencyEarned(EconomyCurrencyEarned::SellArt, Coins());
    GameManager::Instance()->UpdateCoinsDiff(Coins(), true);
    // Cleared only after both uses of Coins(); a fraction is dropped, so 12.9 pays 12.
    m_SellButtonValue = 0;
    if (Registry::IsTutorialAt(TutorialStage::Sell)) {
        TutorialManager::Instance()->ProgressTutorial();
    }
}

} // namespace Orvanel
