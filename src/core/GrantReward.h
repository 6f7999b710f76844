#pragma once

#include "core/RewardReason.h"

namespace Orvanel {

/// Hands the reward of a finished video to its owner on the active map.
void GrantReward(RewardReason reason);

} // namespace Orvanel
