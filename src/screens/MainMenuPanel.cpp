/*
 * Keeps the menu's level and coin texts up to date and plays one of two start hints. RefreshUI
 * reads both numbers anew from the registry, on request or on a coin event.
 */
#include "screens/MainMenuPanel.h"

#include "core/EventManager.h"
#include "core/Registry.h"
#include "core/utilities/AnimationShortcuts.h"
#include "platform/animation/Animate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace Orvanel {

namespace {

constexpr float SmallHintFont = 86;
constexpr float LargeHintFont = 100;
constexpr float HintSeconds = 0.9f;
constexpr Vec2 HandStart{-305, -96.5f};
constexpr float HandEndX = 400;
constexpr float HandSeconds = 1.5f;

} // namespace

void MainMenuPanel::OnEnable() {
    Listen(EventManager::Hub().UpdateCoinEvent, &MainMenuPanel::RefreshUI);
}

void MainMenuPanel::RefreshUI() {
    // Pads to two digits: level 7 reads "LEVEL 07", and 100 keeps all three.
    LevelText->SetText(fmt::format("LEVEL {:02}", Registry::CurrentLevelNo()));
    MoneyText->SetText(std::to_string(Registry::CoinCount()));
}

void MainMenuPanel::AnimateStart() {
    const bool tapToStart = MainMenuType == Orvanel::MainMenuType::TapToStart;
    TapToStartText->Object().SetActive(tapToStart);
    HoldMoveContainer->SetActive(!tapToStart);
    if (tapToStart) {
        // Stopping the old loop and resetting the size lets a repeated call start from 86 again.
        Animate::Kill(*TapToStartText);
        TapToStartText->SetFontSize(SmallHintFont);
        AnimationShortcuts::DoFontSize(*TapToStartText, LargeHintFont, HintSeconds).SetLoop(Loop::Yoyo);
    } else {
        SceneObject& hand = HoldMoveHand->Object();
        // The slide begins wherever the hand stands, so it is put at -305 first, then moves to 400
        // and back at an even speed.
        hand.Rect().AnchoredPosition = HandStart;
        Animate::AnchoredX(hand, HandEndX, HandSeconds).SetEase(Ease::Linear).SetLoop(Loop::Yoyo);
    }
}

} // namespace Orvanel
