#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orvanel::Bot {

/// An upgrade or a merge that is for sale.
struct Offer {
    std::string Button;
    int Price = 0;
    /// A tap pays coins for it, and does not ask for a video.
    bool IsAffordable = false;
};

/// What a player takes in with one look at the play screen. Amounts are rounded as the screen rounds them.
struct Glance {
    static Glance Take();

    int Map = 0;
    int Coins = 0;
    int Rank = 0;
    int DrawingValue = 0;
    bool CanSell = false;
    /// The cheapest first; what is maxed is left out.
    std::vector<Offer> Offers;
    /// Pens, size and income are all maxed.
    bool IsFullyUpgraded = false;
    /// None when the next map is open, or there is none.
    std::optional<int> NextMapPrice;
    /// The tutorial's line; empty when it has nothing to say.
    std::string Hint;
    /// The button that declines the pop-up or the rating prompt in front.
    std::optional<std::string> Dismiss;
};

} // namespace Orvanel::Bot
