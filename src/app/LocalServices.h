#pragma once

#include <string>

namespace Orvanel {

struct Services;

/// Fills in the saved game, the files, the remote configuration, analytics and videos, all of which live on this
/// machine. An empty `remoteConfig` stands for the shipped file.
void InstallLocalServices(Services& services, const std::string& dataDir, const std::string& remoteConfig);

/// Fills in the player's speakers, rumble and browser.
void InstallDevices(Services& services);

} // namespace Orvanel
