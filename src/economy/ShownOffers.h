#pragma once

#include "core/PopUpType.h"
#include "platform/base/Handle.h"

#include <array>
#include <optional>
#include <vector>

namespace Orvanel {

class UpgradeRewardedButton;

/// A menu's side offers by PopUpType; empty for a type that is never offered.
using OfferButtons = std::array<Handle<UpgradeRewardedButton>, PopUpTypeCount>;

/// The side offers that are on screen, and whose turn it is to pulse.
class ShownOffers final {
public:
    /// Shows the buttons whose flag is 1 and hides the others.
    void Show(const OfferButtons& buttons, const std::array<int, PopUpTypeCount>& flags);

    /// Lets time pass while any offer is shown. Once every `interval` it names the next one to pulse.
    std::optional<int> NextPulse(float seconds, float interval);
    /// Pulses one of the shown offers, and no other.
    void Pulse(int index) const;
    void StopPulses() const;

private:
    std::vector<Handle<UpgradeRewardedButton>> m_OpenRewardedButtons;
    /// Seconds since the last pulse, and the number of pulses so far.
    float m_ButtonScaleTimer = 0;
    int m_ScaledButtonIndex = 0;
};

} // namespace Orvanel
