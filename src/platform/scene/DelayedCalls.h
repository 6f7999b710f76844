#pragma once

#include "platform/base/Callback.h"

/// One-shot calls after a delay in game time. A component calls its own operations with Component::CallLater.
namespace Orvanel::DelayedCalls {

void After(float seconds, Callback<> call);
void Cancel(const CallbackId& id);

/// The Engine runs this once a frame.
void RunDue();

} // namespace Orvanel::DelayedCalls
