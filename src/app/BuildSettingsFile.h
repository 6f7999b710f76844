#pragma once

#include "platform/services/BuildSettings.h"

namespace Orvanel {

/// Reads assets/build-settings.json. A bad one is a StartupError.
BuildSettings LoadBuildSettings();

} // namespace Orvanel
