#pragma once

#include <map>
#include <string>

namespace Orvanel {

/// What differs from one published build to the next: assets/build-settings.json.
struct BuildSettings {
    std::string Version;
    /// Issued by the ad mediation.
    std::string ApplicationKey;
    /// The attribution service's event token for each milestone level that has one.
    std::map<int, std::string> AttributionTokens;
    /// Empty when unset.
    std::string StoreUrl;
    /// The page shipped with the game, unless the build names another.
    std::string PrivacyUrl;
};

} // namespace Orvanel
