#pragma once

#include "core/Maps.h"

#include <string>

namespace Orvanel {

/// A made-up player of the leaderboard: what they earn, and the machine that they earn it with.
struct LeaderboardSetup {
    std::string Name = "FakePlayer";
    Maps Map = Maps::Trochel;
    int PenCount = 0;
    /// The scale step of a circle machine, or the number of arms of an arm machine.
    int ScaleCount = 0;
    /// The index of a circle machine's draw type, or the RotateMode of an arm machine.
    int DrawType = 0;
    int IncomeCount = 0;
    /// The levels of the first pens, separated by commas.
    std::string PenLevels;
    /// Coins a second.
    float Revenue = 0;
};

} // namespace Orvanel
