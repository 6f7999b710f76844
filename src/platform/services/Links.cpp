/*
 * Passes an address that is set to Launch, the step a subclass overrides, so the check for an
 * empty one is shared.
 */
#include "platform/services/Links.h"

#include "platform/base/Log.h"

namespace Orvanel {

void Links::Open(const std::string& url) {
    if (url.empty()) {
        Log::Warning("This link is not set in build-settings.json, so nothing is opened.");
    } else {
        Launch(url);
    }
}

void Links::Launch(const std::string& url) {
    Log::Info("There is no browser to open {}", url);
}

} // namespace Orvanel
