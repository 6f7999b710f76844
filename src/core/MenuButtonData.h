#pragma once

namespace Orvanel {

/// The state of a menu item, as the event hub carries it.
struct MenuButtonData {
    bool IsPurchased = false;
    bool IsActive = false;
};

} // namespace Orvanel
