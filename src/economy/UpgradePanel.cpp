/*
 * Shows one map at a time with its menu, sells the next map and feeds the displays around them. A
 * map button leads through the purchase, if one is needed, to SwitchTo, which swaps the scene
 * objects, saves the choice and then tells the rest of the game. The active index is held both
 * here and in the Registry, and the two must change together, since the lock test reads both.
 */
#include "economy/UpgradePanel.h"

#include "core/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/analytics/Analytics.h"
#include "core/config/Config.h"
#include "economy/Menu.h"
#include "economy/TimerBehaviour.h"
#include "machines/Machine.h"
#include "platform/base/Strings.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimate.h"

namespace Orvanel {

namespace {

constexpr int DefaultMap1Price = 100000;
constexpr int DefaultMap2Price = 250000;
constexpr int LastMap = MapCount - 1;
constexpr double LeastOtherMapSeconds = 1;

constexpr float HighlightScale = 1.2f;
constexpr float HighlightSeconds = 1;
constexpr float HighlightFadeSeconds = 0.5f;

/// The map on screen is open whatever a damaged save says: the player is not sent back for it.
int LastOpenedMap() {
    // The saved value is kept between the active map and the last one: a save of 0 while map 1 is
    // on screen gives 1.
    return Registry::LastOpenedMapIndex.Within(Registry::ActiveMapIndex(), LastMap);
}

} // namespace

void UpgradePanel::OnCreate() {
    m_ActiveMapIndex = Registry::ActiveMapIndex();
    // Put right at once, or going back a map would lock this one again.
    if (LastOpenedMap() > Registry::LastOpenedMapIndex()) {
        Registry::LastOpenedMapIndex.Set(LastOpenedMap());
    }
}

void UpgradePanel::OnEnable() {
    // A scene without maps has no arrows to update, so it subscribes to nothing.
    if (Panels.empty()) {
        return;
    }
    EventManager& hub = EventManager::Hub();
    Listen(hub.MergeButtonShowEvent, &UpgradePanel::MergeButtonTurnedOn);
    Listen(hub.UpdateCoinEvent, &UpgradePanel::OnCoinUpdated);
    Listen(hub.MapChangedEvent, &UpgradePanel::MapChanged);
    // Leaving a map ends its machine's running boosts, so their countdowns must stop with the same
    // event.
    Listen(hub.MapChangedEvent, &UpgradePanel::CloseAllTimers);
    // Coins may have been spent or earned, and a merge may have ended, on a side screen that hid this panel.
    OnCoinUpdated();
    MapChanged();
}

void UpgradePanel::OnStart() {
    if (!Panels.empty()) {
        Initial();
    }
}

// The displays.

void UpgradePanel::SetEarningPerSecondText(float earningPerSecond) {
    EarningPerSecondText->SetText(FormatFixed(earningPerSecond, 2) + "/秒");
}

void UpgradePanel::AnimateEarningText() {
    AnimateEarnings(EarningBGColor, HighlightScale, HighlightSeconds);
}

void UpgradePanel::StopAnimationEarningText() {
    // The highlight may still be growing. It is ended first so that two animations do not pull the
    // same colour and scale different ways.
    Animate::Kill(*EarningTextBg);
    Animate::Kill(EarningPerSecondText->Object());
    AnimateEarnings(Colors::White, 1, HighlightFadeSeconds);
}

void UpgradePanel::AnimateEarnings(Color color, float scale, float seconds) const {
    Animate::Tint(*EarningTextBg, color, seconds).SetEase(Ease::Linear);
    Animate::Scale(EarningPerSecondText->Object(), scale, seconds).SetEase(Ease::Linear);
}

void UpgradePanel::SetRanking(int rank) {
    LeaderboardRankText->SetText("#" + std::to_string(rank));
}

// The first display that is not counting takes the boost. When all are busy the request is
// dropped, and the boost itself runs on without a countdown.
void UpgradePanel::OpenTimer(PopUpType type, float seconds) {
    for (TimerBehaviour* timer : TimerBehaviours) {
        if (!timer->Active()) {
            timer->Object().Show();
            timer->SetTimer(type, seconds);
            return;
        }
    }
}

void UpgradePanel::CloseAllTimers() {
    for (TimerBehaviour* timer : TimerBehaviours) {
        timer->StopTimer();
    }
}

// The maps.

void UpgradePanel::Initial() {
    // The index comes first because the merge layout, the prices and the lock test below all
    // depend on it.
    m_ActiveMapIndex = Registry::ActiveMapIndex();
    MergeButtonTurnedOn(false);
    OnCoinUpdated();
    if (!IsNextMapLocked()) {
        m_MapChangedTime = Time::Now();
    }
    Panels.at(m_ActiveMapIndex)->Object().Show();
    GameManager::Instance()->Maps.at(m_ActiveMapIndex)->Show();
    CameraManager::Instance()->ChangeCamera(m_ActiveMapIndex);
    ChangeButtonMapName();
}

void UpgradePanel::NextMapButtonDown() {
    // The order of the tests matters: the last map has nothing to buy, and BuyNextMap spends coins
    // only when the next map is locked. Too few coins end the press here.
    if (m_ActiveMapIndex == LastMap || (IsNextMapLocked() && !BuyNextMap())) {
        return;
    }
    SwitchTo(m_ActiveMapIndex + 1);
    // This now asks about the map after the new one. Going from map 0 to map 1 with map 2 already
    // open restarts the clock, while with map 2 still locked the clock keeps its time.
    if (!IsNextMapLocked()) {
        m_MapChangedTime = Time::Now();
    }
}

void UpgradePanel::PreMapButtonDown() {
    if (m_ActiveMapIndex > 0) {
        SwitchTo(m_ActiveMapIndex - 1);
    }
}

bool UpgradePanel::IsNextMapLocked() const {
    // The last opened map is never below the active one, so equality means that nothing further is
    // open. This also holds on the last map, which callers have to rule out themselves.
    return LastOpenedMap() == m_ActiveMapIndex;
}

int UpgradePanel::GetNextMapPrice() const {
    const Config& config = Config::Instance();
    // The price belongs to the map after the active one: from map 0 it is the first price, or
    // 100000 when the config has none.
    return m_ActiveMapIndex == 0 ? config.GetMap1Price().value_or(DefaultMap1Price)
                                 : config.GetMap2Price().value_or(DefaultMap2Price);
}

// Having exactly the price is enough. With 100000 coins on map 0 and the default price, the coins
// go, index 1 is stored as opened and the save follows before the caller switches maps.
bool UpgradePanel::BuyNextMap() {
    const int price = GetNextMapPrice();
    if (Registry::CoinCount() < price) {
        return false;
    }
    Analytics::Instance()->SendCurrencySpent(EconomyCurrencySpent::OpenMap, price);
    GameManager::Instance()->UpdateCoinsDiff(-price, true);
    Registry::LastOpenedMapIndex.Set(m_ActiveMapIndex + 1);
    Registry::Save();
    m_MapChangedTime = Time::Now();
    Analytics::Instance()->SendMapUnlocked(AllMaps.at(LastOpenedMap()));
    return true;
}

void UpgradePanel::SwitchTo(int map) {
    // The old index is kept to hide the right objects and to name the map that was left in the
    // event below.
    const int previous = std::exchange(m_ActiveMapIndex, map);
    const auto& roots = GameManager::Instance()->Maps;
    Panels.at(previous)->Object().Hide();
    roots.at(previous)->Hide();
    roots.at(map)->Show();
    Panels.at(map)->Object().Show();

    // The Registry must hold the new map before the events are raised, since the upgrade buttons
    // answer them by asking it for the active map.
    Registry::ActiveMapIndex.Set(map);
    Registry::Save();
    Analytics::Instance()->SendMapOpened(AllMaps.at(map));

    OnCoinUpdated();
    CameraManager::Instance()->ChangeCamera(map);
    EventManager::Hub().MapChangedEvent.Raise();
    EventManager::Hub().MapChangedButtonStatusEvent.Raise(AllMaps.at(previous));
    ChangeButtonMapName();
}

void UpgradePanel::ChangeButtonMapName() {
    Arrows.LabelFor(m_ActiveMapIndex);
    MergeActive.LabelFor(m_ActiveMapIndex);
}

void UpgradePanel::MapChanged() {
    MergeButtonTurnedOn(GameManager::Instance()->ActiveMachine()->IsMergeable());
}

void UpgradePanel::MergeButtonTurnedOn(bool isOpened) {
    // A possible merge changes the layout on Kinematics alone. Elsewhere the usual arrows stay,
    // whatever the caller passes.
    const bool mergeLayout = isOpened && m_ActiveMapIndex == IndexOf(Maps::Kinematics);
    MergeActiveMapButtons->SetActive(mergeLayout);
    if (mergeLayout) {
        Arrows.Hide();
    } else {
        Arrows.ShowFor(m_ActiveMapIndex);
    }
}

void UpgradePanel::OnCoinUpdated() {
    const int price = GetNextMapPrice();
    // Both layouts are updated, the hidden one too, so that a later change of layout does not
    // bring up an old price.
    for (const MapArrows* arrows : {&Arrows, &MergeActive}) {
        if (IsNextMapLocked() && m_ActiveMapIndex != LastMap) {
            arrows->ShowPrice(GameManager::FormatNumber(price), Registry::CoinCount() >= price);
        } else {
            arrows->HidePrice();
        }
    }
}

void UpgradePanel::CalcOtherMapIncome() {
    const double elapsed = Time::Now() - m_MapChangedTime;
    // A shorter wait changes neither the result nor the clock, so its time counts towards a later
    // call. After 10 seconds at 2.5 coins a second the result is 25, and the clock starts again.
    if (elapsed > LeastOtherMapSeconds) {
        const Maps map = m_ActiveMapIndex == 0 ? Maps::Trochel : Maps::Kinematics;
        m_OtherMapEarning = Truncate(elapsed * GameManager::Instance()->MachineOf(map)->GetEarningPerSecond());
        m_MapChangedTime = Time::Now();
    }
}

} // namespace Orvanel
