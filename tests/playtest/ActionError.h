#pragma once

#include <stdexcept>

namespace Orvanel {

/// What was asked of the play-test driver cannot be done; the game itself is unharmed.
class ActionError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Orvanel
