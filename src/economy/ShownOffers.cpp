/*
 * Keeps the list of side offers on display and gives each its turn to pulse. Show rebuilds the
 * list, and the other methods work on it, so an index from NextPulse holds only until the next
 * Show.
 */
#include "economy/ShownOffers.h"

#include "economy/UpgradeRewardedButton.h"
#include "platform/base/Numbers.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {

void ShownOffers::Show(const OfferButtons& buttons, const std::array<int, PopUpTypeCount>& flags) {
    m_OpenRewardedButtons.clear();
    for (int type = 0; type < PopUpTypeCount; ++type) {
        if (UpgradeRewardedButton* offer = buttons[type]) {
            offer->Object().SetActive(flags[type] == 1);
            if (flags[type] == 1) {
                m_OpenRewardedButtons.emplace_back(offer);
            }
        }
    }
}

std::optional<int> ShownOffers::NextPulse(float seconds, float interval) {
    if (m_OpenRewardedButtons.empty()) {
        return std::nullopt;
    }
    m_ButtonScaleTimer += seconds;
    if (m_ButtonScaleTimer < interval) {
        return std::nullopt;
    }
    m_ButtonScaleTimer = 0;
    // With three offers the turns run 0, 1, 2, 0. Show does not reset the counter, so the
    // remainder keeps it within a list that has become shorter.
    return m_ScaledButtonIndex++ % Count(m_OpenRewardedButtons);
}

void ShownOffers::Pulse(int index) const {
    StopPulses();
    m_OpenRewardedButtons.at(index)->StartPulse();
}

void ShownOffers::StopPulses() const {
    for (UpgradeRewardedButton* offer : m_OpenRewardedButtons) {
        offer->StopPulse();
    }
}

} // namespace Orvanel
