#pragma once

#include <stdexcept>

namespace Orvanel {

/// The game cannot run: a missing asset or font, bad data, no display. The message is the one line that the player
/// sees before the program ends with a non-zero status.
class StartupError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Orvanel
