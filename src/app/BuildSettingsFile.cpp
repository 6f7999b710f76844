/*
 * Turns the shipped JSON settings into a BuildSettings value: the version and application key are
 * asked for without a fallback, while the store and privacy addresses may be left out.
 */
#include "app/BuildSettingsFile.h"

#include "platform/base/Assets.h"
#include "platform/base/DataNode.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

std::string FileUrl(std::string_view path) {
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-._~";
    std::string url = "file://";
    for (const char byte : path) {
        const bool isPlain = Plain.find(byte) != std::string_view::npos;
        // A space becomes %20. The cast matters where char is signed: a UTF-8 byte such as 0xC3
        // would otherwise be negative and not format as C3.
        url += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return url;
}

} // namespace

BuildSettings LoadBuildSettings() {
    const DataNode file = DataNode::Load("build-settings.json");
    BuildSettings settings{.Version = file["version"].As<std::string>(),
                           .ApplicationKey = file["applicationKey"].As<std::string>(),
                           .StoreUrl = file.Get<std::string>("storeUrl", ""),
                           .PrivacyUrl = file.Get<std::string>("privacyUrl", "")};
    if (settings.PrivacyUrl.empty()) {
        settings.PrivacyUrl = FileUrl(Assets::Path("privacy.html"));
    }
    for (const DataNode& milestone : file["attributionTokens"].Items()) {
        // A level listed twice keeps the later token.
        settings.AttributionTokens[milestone["level"].As<int>()] = milestone["token"].As<std::string>();
    }
    return settings;
}

} // namespace Orvanel
