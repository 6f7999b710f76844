/*
 * Writes the level number as it stands at the call, so UpdatePanel must run before the number
 * advances.
 */
#include "screens/LevelPassedPanel.h"

#include "core/Registry.h"
#include "platform/ui/Text.h"
#include "screens/ButtonPulse.h"

#include <fmt/core.h>

namespace Orvanel {

void LevelPassedPanel::UpdatePanel() {
    LevelCompletedText->SetText(fmt::format("LEVEL {} COMPLETED", Registry::CurrentLevelNo()));
    StartButtonPulse(*TapToNextLevelButton);
}

} // namespace Orvanel
