/*
 * Raises a displayed money figure frame by frame, with DefaultMoneyText as both starting value and
 * running total, and handles the sale of the drawing, which neither pays out that figure nor
 * resets it.
 */
#include "machines/prototypes/LorenzUIController.h"

#include "core/GameManager.h"
#include "machines/prototypes/TapEarning.h"
#include "platform/base/Strings.h"
#include "platform/graphics/PaintCanvas.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "screens/GuiManager.h"

namespace Orvanel {
namespace {

constexpr float MoneyPerSecond = 0.5f;
constexpr int SalePrice = 376;

} // namespace

void LorenzUIController::Sell() {
    GuiManager::Instance()->UpdateTotalMoneyAnimation(Ground->Object().Position());
    Ground->Clear();
    GameManager::Instance()->UpdateCoinsDiff(SalePrice, true);
}

void LorenzUIController::OnFrame() {
    DefaultMoneyText += MoneyPerSecond * Time::FrameTime();
    MoneyText->SetText(FormatFixed(DefaultMoneyText, 2));
    HighlightEarningsWhileHeld();
}

} // namespace Orvanel
