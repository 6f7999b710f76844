#pragma once

#include <iosfwd>

namespace Orvanel {

class Player;

enum class OnFailure { Stop, GoOn };

/// The play-test driver: carries out a command a line and answers each with one flushed JSON line (the README lists
/// them). Blank lines and `#` comments get no answer. False when a failure stopped it.
bool RunCommands(Player& player, std::istream& commands, std::ostream& answers, OnFailure onFailure);

} // namespace Orvanel
