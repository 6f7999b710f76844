/*
 * Switches the screens of the game and runs the effects around them. The game state picks which
 * state screen is shown; a change of state refreshes the screens first and then starts the new
 * one's animation. The shop and the art house go through UpdateShop, which hides the state screens
 * and brings back the right one on closing. Pop-ups wait in one routine per type, and coin rewards
 * are handed to Fly with a start point in canvas units. OnStart records the counter's original
 * place before any layout is applied.
 */
#include "screens/GuiManager.h"

#include "collections/arthouse/ArtHouseManager.h"
#include "collections/arthouse/ArtHousePanel.h"
#include "collections/leaderboard/LeaderBoardPanel.h"
#include "collections/shop/ShopManager.h"
#include "collections/shop/ShopPanel.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/config/Config.h"
#include "core/feedback/VibrationManager.h"
#include "platform/animation/Animate.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "screens/CoinFlight.h"
#include "screens/GameoverPanel.h"
#include "screens/LevelPassedPanel.h"
#include "screens/MainMenuPanel.h"
#include "screens/PlayPanel.h"
#include "screens/popups/PopUpManager.h"
#include "screens/popups/PopUpPanel.h"
#include "screens/rating/RateusManager.h"
#include "screens/settings/SettingsPanel.h"

namespace Orvanel {

namespace {

constexpr double RateUsCheckInterval = 3;
constexpr int SecondsPerMinute = 60;

constexpr float PopUpDelay = 1.2f;
constexpr float PopUpGrowSeconds = 0.5f;

constexpr float AlertScale = 1.2f;
constexpr float AlertGrowSeconds = 0.2f;
constexpr float AlertPulseSeconds = 0.5f;

constexpr float PhoneXAspect = 2.15f;
constexpr float TallAspect = 2.0f;

void SetShown(Component* screen, bool shown) {
    // A screen that the scene left empty is passed over here, and counts as closed in IsOpen.
    if (screen) {
        screen->Object().SetActive(shown);
    }
}

bool IsOpen(const Component* screen) {
    return screen && screen->Object().IsActive();
}

} // namespace

void GuiManager::OnStart() {
    // Must be read before the first layout: PlaceForLeaderboard sets this x to 0, and PlaceAsUsual
    // restores it from the saved value.
    CoinLayout.CoinBgOriginalPosX = CoinLayout.CoinContainerBG->Rect().AnchoredPosition.x;
    RefreshMainUI();
    if (MainMenuPanel) {
        MainMenuPanel->AnimateStart();
    }
    if (SettingsPanel) {
        SettingsPanel->InitPanel();
    }
    GameManager::Instance()->GameStateChanged.Subscribe(this, &GuiManager::OnGameStateChanged);
    // Without a value in the config, the leaderboard stays off.
    m_LeaderBoardEnabled = Config::Instance().GetUseLeaderboard().value_or(false);
    ChangeUIElementsPosition(m_LeaderBoardEnabled);
}

void GuiManager::OnFrame() {
    if (RateusPanel && Time::Now() - m_LastRateUsCheckTime > RateUsCheckInterval) {
        // Turns minutes into seconds; the saturating product keeps a very large time from wrapping
        // around.
        RateusManager::Instance().CheckRateus(SaturatingMultiply(Registry::TimeSpentInApp(), SecondsPerMinute));
        m_LastRateUsCheckTime = Time::Now();
    }
}

// The state screens.

void GuiManager::RefreshMainUI() {
    if (MainMenuPanel) {
        MainMenuPanel->RefreshUI();
    }
    ShowStateScreen(true);
}

void GuiManager::ShowStateScreen(bool shown) {
    // The state has one value, so at most one of the three is shown; `shown` as false hides them
    // all.
    const GameState state = GameManager::Instance()->GameState();
    SetShown(GameoverPanel, shown && state == GameState::GameOver);
    SetShown(LevelPassedPanel, shown && state == GameState::LevelPassed);
    SetShown(PlayPanel, shown && state == GameState::Playing);
}

void GuiManager::OnGameStateChanged(GameState state) {
    // The screens are switched first, so a panel is already active when its animation starts. The
    // play panel is used without a check, as every scene has to supply it.
    RefreshMainUI();
    if (state == GameState::Playing) {
        PlayPanel->UpdatePanel();
    } else if (state == GameState::LevelPassed && LevelPassedPanel) {
        LevelPassedPanel->UpdatePanel();
    } else if (state == GameState::GameOver && GameoverPanel) {
        GameoverPanel->AnimateTapToRestart();
    }
}

void GuiManager::OnGameOverRestartClicked() {
    // Once the state has moved on, a second tap on the button does nothing and cannot skip a step.
    // OnLevelPassedClicked holds to the same rule.
    if (GameManager::Instance()->GameState() == GameState::GameOver) {
        GameManager::Instance()->ProgressGame();
    }
}

void GuiManager::OnLevelPassedClicked() {
    if (GameManager::Instance()->GameState() == GameState::LevelPassed) {
        GameManager::Instance()->ProgressGame();
    }
}

// The side screens.

void GuiManager::UpdateShop(bool opened) {
    // Closing shows the screen of the state at that moment, which need not be the one that was
    // hidden.
    ShowStateScreen(!opened);
    SettingsButton->SetActive(!opened);
}

void GuiManager::OpenShop() {
    ShopPanel->Open();
    ShopManager::Instance()->SetIsShopOpen(true);
    UpdateShop(true);
    // Raised last, so listeners find the panel open, the manager's flag set and the state screens
    // hidden.
    OnShopStateChanged.Raise(true);
}

void GuiManager::CloseShop() {
    ShopPanel->Close();
    ShopManager::Instance()->SetIsShopOpen(false);
    UpdateShop(false);
    OnShopStateChanged.Raise(false);
}

void GuiManager::OpenArtHouse() {
    ArtHousePanel->Open(true);
    if (!IsOpen(ArtHousePanel)) {
        // It found no photo and has closed itself again; hiding the play screen now would leave no way back.
        return;
    }
    ArtHouseManager::Instance()->SetIsArtHouseOpen(true);
    UpdateShop(true);
    OnArtHouseStateChanged.Raise(true);
    // Ends the endless pulse before the badge is hidden. Hiding it also lets ShowArtHouseAlert
    // work again, since that returns early while the badge is active.
    Animate::Kill(*ArtHouseButtonAlert);
    ArtHouseButtonAlert->Hide();
    // Takes the leaderboard's button out of the top bar for as long as the art house is open;
    // CloseArtHouse puts back the layout chosen in OnStart.
    ChangeUIElementsPosition(false);
}

void GuiManager::CloseArtHouse() {
    ArtHousePanel->Close();
    ArtHouseManager::Instance()->SetIsArtHouseOpen(false);
    UpdateShop(false);
    OnArtHouseStateChanged.Raise(false);
    ChangeUIElementsPosition(m_LeaderBoardEnabled);
}

void GuiManager::OpenLeaderBoard() {
    if (m_LeaderBoardEnabled) {
        LeaderBoardPanel->Object().Show();
    }
}

void GuiManager::CloseLeaderBoard() {
    LeaderBoardPanel->Object().Hide();
    EventManager::Hub().CheckRewardedButtonsEvent.Raise();
}

void GuiManager::OnSettingsPressed() {
    SettingsPanel->Show();
    SettingsButton->Hide();
}

void GuiManager::OnSettingsCloseClicked() {
    SettingsPanel->Close();
    SettingsButton->Show();
}

void GuiManager::ChangeUIElementsPosition(bool leaderBoard) {
    if (LeaderBoardButton) {
        LeaderBoardButton->SetActive(leaderBoard);
    }
    if (leaderBoard) {
        CoinLayout.PlaceForLeaderboard(*CoinContainer);
    } else {
        CoinLayout.PlaceAsUsual(*CoinContainer);
    }
}

// Pop-ups, coins and the alert.

void GuiManager::OpenPopUpPanel(PopUpType type) {
    // The scheduler asks on every frame of a second. A late request must not reopen a pop-up that was just accepted.
    if (RunningRoutine& opener = m_PopUpOpeners.at(IndexOf(type)); !opener.IsRunning()) {
        // Each type has its own slot, so different pop-ups can wait side by side, while a repeated
        // request for one type is dropped during the wait.
        opener = StartRoutine(OpenPopUpAfter(type, PopUpDelay));
    }
}

bool GuiManager::CanShowPopUp() const {
    // OpenPopUpPanel does not ask this itself, so its caller has to.
    return !IsOpen(LeaderBoardPanel) && !IsOpen(ArtHousePanel);
}

Routine GuiManager::OpenPopUpAfter(PopUpType type, float delay) {
    co_await WaitForSeconds{delay};
    PopUpPanel& panel = *PopUpPanels.at(IndexOf(type));
    // Checked after the wait, because the panel may have been opened in the meantime; it then
    // keeps its scale and does not grow again.
    if (panel.Object().IsShown()) {
        co_return;
    }
    panel.Object().Show();
    // Set in the same step as Show, with no wait between, so the panel is not seen at full size
    // before it grows.
    panel.InnerPanel->SetLocalScale(0);
    Animate::Scale(*panel.InnerPanel, 1, PopUpGrowSeconds).SetEase(Ease::Linear);
    VibrationManager::Instance()->HapticPopUp();
    PopUpManager::Instance()->PopUpOpen = true;
}

void GuiManager::UpdateTotalMoneyAnimation(Vec3 worldPosition) {
    // Pixels become canvas units by the ratio of the two sizes: pixel 540 on a screen 1080 wide is
    // 500 on a canvas 1000 wide. The zero anchor makes the coins count from the same corner of the
    // money panel.
    const Vec2 pixel(GameManager::Instance()->MainCamera->WorldToScreen(worldPosition));
    StartRoutine(Fly({.Coin = MoneyRectTransform,
                      .Parent = MoneyPanel,
                      .Target = MoneyTargetTransform,
                      .Center = pixel * CanvasSize() / Screen::Current().Size(),
                      .Anchor = Vec2(0)}));
}

void GuiManager::UpdateTotalMoneyAnimationGUI(Vec2 anchoredPosition) {
    // No anchor is given, so the position counts from the anchors of the coin template, within the
    // play panel.
    StartRoutine(Fly({.Coin = MoneyRectTransform,
                      .Parent = PlayPanel->Object(),
                      .Target = MoneyTargetTransform,
                      .Center = anchoredPosition}));
}

void GuiManager::ShowArtHouseAlert() {
    // An active badge is already pulsing, and a new call must not start it over.
    if (!ArtHouseButtonAlert || ArtHouseButtonAlert->IsActive()) {
        return;
    }
    SceneObject& badge = *ArtHouseButtonAlert;
    badge.SetLocalScale(0);
    badge.Show();
    // Grows from 0 to 1.2 in 0.2 seconds, then swings between 1.2 and 1 until OpenArtHouse kills
    // it. The pulse starts on completion because both animations drive the same scale.
    Animate::Scale(badge, AlertScale, AlertGrowSeconds).SetEase(Ease::OutCirc).OnComplete([&badge] {
        Animate::Scale(badge, 1, AlertPulseSeconds).SetEase(Ease::Linear).SetLoop(Loop::Yoyo);
    });
}

float GuiManager::GetAspect() {
    const Vec2 pixels = Screen::Current().Size();
    // Taller screens give larger values: 1080 by 2340 pixels is about 2.17 and passes both tests
    // below, while 1080 by 2160 is exactly 2 and counts only as tall.
    return pixels.y / pixels.x;
}

bool GuiManager::isPhoneX() {
    return GetAspect() > PhoneXAspect;
}

bool GuiManager::isTallScreen() {
    return GetAspect() >= TallAspect;
}

} // namespace Orvanel
