#pragma once

#include "core/RewardReason.h"

namespace Orvanel {

/// Hands the reward of a finished video to its owner on the active map.
void GrantReward(RewardReason reason);
/// After a skipped or failed video: brings back the merge button, which hid itself when it asked.
void WithholdReward(RewardReason reason);

} // namespace Orvanel
