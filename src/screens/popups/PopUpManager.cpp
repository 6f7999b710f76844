/*
 * Turns play time and counted purchases into pop-up offers. On start, remote lists replace the
 * built-in schedule tables where they fit. After that, the clock is compared with the timed
 * tables, and each reported purchase raises a counter that is compared with the triggered ones,
 * both through the same due rule. An offer that comes due is checked against the remote switch,
 * the open pop-up and the active map, and ends as a pop-up, a button at the side, a raised event
 * or nothing.
 */
#include "screens/popups/PopUpManager.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Registry.h"
#include "core/config/Config.h"
#include "economy/DrawTypeUI.h"
#include "economy/Menu.h"
#include "economy/UpgradePanel.h"
#include "platform/scene/Time.h"
#include "screens/GuiManager.h"
#include "screens/PlayPanel.h"
#include "screens/popups/PopUpPanel.h"

namespace Orvanel {
namespace {

// The position here is also the index into both timed tables, so by default Speed is due at 180
// seconds, Gradient at 300 and DrawType at 420.
constexpr std::array TimedOffers = {PopUpType::Speed, PopUpType::Gradient, PopUpType::DrawType};
constexpr std::array TriggeredOffers = {PopUpType::Income, PopUpType::Merge, PopUpType::ExtraMergedPen};
// Moments are compared only in seconds divisible by five: a first time of 182 with an interval of
// 0 never matches, while 180 does.
constexpr int SecondsBetweenChecks = 5;

// Takes a remote list whole or not at all: two numbers for a table of three leave the defaults in
// place.
template <typename Table>
void Adopt(Table& table, const Config::IntList& remote) {
    if (remote && remote->size() == table.size()) {
        std::ranges::copy(*remote, table.begin());
    }
}

/// At `first`, and every `interval` after it; an interval of 0 never repeats.
bool IsDue(int now, int first, int interval) {
    // Widened so that extreme values cannot overflow the subtraction. With first 2 and interval 3,
    // the values 2, 5 and 8 are due. Testing for 0 below also keeps the remainder from dividing by
    // zero.
    const std::int64_t since = std::int64_t{now} - first;
    return since >= 0 && (interval == 0 ? since == 0 : since % interval == 0);
}

bool ActiveMapHasPens() {
    return Registry::ActiveMap() != Maps::Rotating2D;
}

Menu& ActiveMenu() {
    return *GuiManager::Instance()->PlayPanel->UpgradePanel->Panels.at(Registry::ActiveMapIndex());
}

} // namespace

void PopUpManager::OnStart() {
    const Config& config = Config::Instance();
    m_PopUpEnabled = config.GetPopUpEnabled().value_or(true);
    Adopt(m_TimedRewardedInitialTimes, config.GetFirstPopUpTimes());
    Adopt(m_TimedRewardedIntervals, config.GetPopUpIntervals());
    Adopt(m_RewardedStartTriggerCounts, config.GetFirstPopUpTriggers());
    Adopt(m_RewardedFrequencies, config.GetPopUpTriggerIntervals());
}

void PopUpManager::OnFrame() {
    // A moment matches on every frame of its second; what it leads to can be repeated without harm.
    const int second = Truncate(Time::Now());
    if (second % SecondsBetweenChecks != 0) {
        return;
    }
    for (int index = 0; index < OffersPerKind; ++index) {
        if (IsDue(second, m_TimedRewardedInitialTimes[index], m_TimedRewardedIntervals[index])) {
            OpenTimeRewarded(index);
            // One offer per check: another that is due in the same second but stands later in the
            // table is passed over.
            return;
        }
    }
}

void PopUpManager::OpenTimeRewarded(int index) const {
    if (!m_PopUpEnabled || !GameManager::Instance()->RewardedReady()) {
        return;
    }
    GuiManager& gui = *GuiManager::Instance();
    const PopUpType type = TimedOffers[index];
    // Comes first because a draw type has its own conditions and is dropped, not kept as a button,
    // when it cannot be shown.
    if (type == PopUpType::DrawType) {
        OfferDrawType();
    } else if (PopUpOpen) {
        EventManager::Hub().RewardedEffectFinished.Raise(type);
    } else if (!gui.CanShowPopUp()) {
        SetButtonOpen(type);
    } else if (type == PopUpType::Speed || ActiveMapHasPens()) {
        gui.OpenPopUpPanel(type);
    }
}

void PopUpManager::OfferDrawType() const {
    GuiManager& gui = *GuiManager::Instance();
    if (!PopUpOpen && gui.CanShowPopUp() && !ActiveMenu().IsAllPurchased()) {
        gui.OpenPopUpPanel(PopUpType::DrawType);
        gui.PopUpPanels.at(IndexOf(PopUpType::DrawType))->SetRewardedImage(GetDrawTypeUI()->GetIconSprite());
    }
}

DrawTypeUI* PopUpManager::GetDrawTypeUI() const {
    return ActiveMenu().GetPopUpDrawTypeUI();
}

void PopUpManager::CheckForEventRewarded(PopUpType type) {
    if (const auto* offer = std::ranges::find(TriggeredOffers, type); offer != TriggeredOffers.end()) {
        IncreaseEventRewardedCount(static_cast<int>(offer - TriggeredOffers.begin()));
    }
}

void PopUpManager::IncreaseEventRewardedCount(int index) {
    // A purchase made while no video is ready is not counted, so it cannot use up a trigger. By
    // default Income is due at the second counted purchase.
    if (!GameManager::Instance()->RewardedReady()) {
        return;
    }
    const int count = ++m_RewardedTriggerCounts[index];
    if (IsDue(count, m_RewardedStartTriggerCounts[index], m_RewardedFrequencies[index])) {
        OpenEventRewarded(index);
    }
}

void PopUpManager::OpenEventRewarded(int index) const {
    const PopUpType type = TriggeredOffers[index];
    if (!m_PopUpEnabled || (type != PopUpType::Income && !ActiveMapHasPens())) {
        return;
    }
    // While another pop-up is open, a due Merge or ExtraMergedPen is lost and waits for its next
    // interval; Income is raised as an event instead.
    if (!PopUpOpen) {
        GuiManager::Instance()->OpenPopUpPanel(type);
    } else if (type == PopUpType::Income) {
        EventManager::Hub().RewardedEffectFinished.Raise(type);
    }
}

void PopUpManager::SetButtonOpen(PopUpType type) {
    if (IsTimedReward(type)) {
        Registry::SetOnScreenRewarded(Registry::ActiveMap(), type, true);
    }
}

} // namespace Orvanel
