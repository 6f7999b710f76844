#include "economy/ShownOffers.h"

#include "economy/UpgradeRewardedButton.h"
#include "platform/base/Numbers.h"
#include "platform/scene/SceneObject.h"

namespace Orvanel {

void ShownOffers::Show(const OfferButtons& buttons, const std::array<int, PopUpTypeCount>& flags) {
    m_Shown.clear();
    for (int type = 0; type < PopUpTypeCount; ++type) {
        if (UpgradeRewardedButton* offer = buttons[type]) {
            offer->Object().SetActive(flags[type] == 1);
            if (flags[type] == 1) {
                m_Shown.emplace_back(offer);
            }
        }
    }
}

std::optional<int> ShownOffers::NextPulse(float seconds, float interval) {
    if (m_Shown.empty()) {
        return std::nullopt;
    }
    m_SincePulse += seconds;
    if (m_SincePulse < interval) {
        return std::nullopt;
    }
    m_SincePulse = 0;
    return m_PulseCount++ % Count(m_Shown);
}

void ShownOffers::Pulse(int index) const {
    StopPulses();
    m_Shown.at(index)->StartPulse();
}

void ShownOffers::StopPulses() const {
    for (UpgradeRewardedButton* offer : m_Shown) {
        offer->StopPulse();
    }
}

} // namespace Orvanel
