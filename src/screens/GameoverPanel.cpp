/*
 * Restarts the restart button's pulse from normal size on every call.
 */
#include "screens/GameoverPanel.h"

#include "screens/ButtonPulse.h"

namespace Orvanel {

void GameoverPanel::AnimateTapToRestart() {
    StartButtonPulse(*TapToRestartButton);
}

} // namespace Orvanel
