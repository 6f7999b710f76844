#pragma once

#include "bot/Diary.h"

#include <optional>
#include <string_view>

namespace Orvanel {
class Player;
}

namespace Orvanel::Bot {

struct Glance;
struct Offer;

enum class Selling {
    /// Whenever the button lights up.
    Often,
    /// When the sale pays for what is wanted next.
    WhenWorthIt,
    /// The same, but no more than once in three quarters of a minute.
    Seldom,
};

/// What sets one player apart from another.
struct Habits {
    /// The share of the time with a finger on the screen.
    double HoldShare = 0.5;
    /// The player saves for the next map once every upgrade costs more than this share of it. With 1, the cheapest
    /// thing is always bought first.
    double SpendShare = 0.1;
    Bot::Selling Selling = Selling::WhenWorthIt;
};

/// Plays by taps alone and knows only what the screen shows. Follows the tutorial, buys the cheapest upgrade or merge,
/// saves for the next map, and goes back to finish the earlier maps after the last. Never asks for a video.
class CasualPlayer final {
public:
    CasualPlayer(Player& finger, const Habits& habits) : m_Finger(finger), m_Habits(habits) {}

    /// Plays on for a moment: one tap, one hold or one pause.
    void TakeTurn();
    const Bot::Diary& Diary() const { return m_Diary; }

private:
    /// False when there is nothing to tap.
    bool Act(const Glance& glance);
    bool TryNewPattern();
    /// None while saving for a map.
    const Offer* Wish(const Glance& glance) const;
    bool WantsToSell(const Glance& glance, int wishedPrice) const;
    /// False when the button is out of reach, as under a pop-up that is still coming in.
    bool Tap(std::string_view button);
    void Hold();

    Player& m_Finger;
    Habits m_Habits;
    Bot::Diary m_Diary;
    double m_HeldSeconds = 0;
    std::optional<double> m_LastSale;
};

} // namespace Orvanel::Bot
