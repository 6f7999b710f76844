#pragma once

#include "core/ButtonType.h"
#include "core/Maps.h"
#include "core/MenuButtonData.h"
#include "core/PopUpType.h"
#include "platform/base/Event.h"
#include "platform/base/Process.h"

namespace Orvanel {

class DrawTypeUI;

namespace Events {
using GameEvent = Event<>;
using IntegerEvent = Event<int>;
using IntegerItemsEvent = Event<int, int>;
using MapButtonsEvent = Event<Maps, ButtonType>;
using MenuButtonsEvent = Event<Maps, DrawTypeUI&>;
using MapEvent = Event<Maps>;
using PopUpEvent = Event<PopUpType>;
using MenuButtonDataEvent = Event<MenuButtonData>;
using BooleanEvent = Event<bool>;
} // namespace Events

/// The channels through which components that do not know each other talk. A component listens while it is enabled, so
/// a hidden map or a closed panel hears nothing:
///
///     Listen(EventManager::Hub().MapChangedEvent, &Menu::CheckUpgradeRewardedButtons);   // in OnEnable
///     EventManager::Hub().CheckButtonMaxed.Raise(map);
struct EventManager final {
    static EventManager& Hub() { return ProcessState<EventManager>(); }

    /// An amount to add to the drawing's sale value.
    Events::IntegerEvent SellButtonIncreaseEvent;
    /// An income point's index, and the amount that it shows.
    Events::IntegerItemsEvent IncomeEvent;
    Events::GameEvent UpdateCoinEvent;
    /// The new map is in the registry.
    Events::GameEvent MapChangedEvent;
    /// Follows MapChangedEvent, with the map just left.
    Events::MapEvent MapChangedButtonStatusEvent;
    /// Check again which on-screen offers to show.
    Events::GameEvent CheckRewardedButtonsEvent;
    /// Apply this upgrade or sale on this map.
    Events::MapButtonsEvent IncrementalButtonsEvent;
    /// This menu item was selected on this map.
    Events::MenuButtonsEvent MenuButtonsEvent;
    Events::MenuButtonDataEvent MenuButtonDataEvent;
    /// Check again which upgrades of this map are maxed.
    Events::MapEvent CheckButtonMaxed;
    /// The video for this reward was watched to its end.
    Events::PopUpEvent PopUpRewardedEvent;
    /// This pop-up was closed without a video.
    Events::PopUpEvent PopUpRejectedEvent;
    /// Whether a merge is possible now.
    Events::BooleanEvent MergeButtonShowEvent;
    /// This boost or special pen ended, or its pop-up could not be shown.
    Events::PopUpEvent RewardedEffectFinished;
};

} // namespace Orvanel
