#include "app/BuildSettingsFile.h"

#include "platform/base/DataNode.h"

namespace Orvanel {

BuildSettings LoadBuildSettings() {
    const DataNode file = DataNode::Load("build-settings.json");
    BuildSettings settings{.Version = file["version"].As<std::string>(),
                           .ApplicationKey = file["applicationKey"].As<std::string>(),
                           .StoreUrl = file.Get<std::string>("storeUrl", ""),
                           .PrivacyUrl = file.Get<std::string>("privacyUrl", "")};
    for (const DataNode& milestone : file["attributionTokens"].Items()) {
        settings.AttributionTokens[milestone["level"].As<int>()] = milestone["token"].As<std::string>();
    }
    return settings;
}

} // namespace Orvanel
