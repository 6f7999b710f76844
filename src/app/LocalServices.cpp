/*
 * Fills the Services structure with implementations that work on this machine, and in a separate
 * call with SDL audio, haptics and links. The order of the steps matters: the data folder is set
 * up before the saved game, the journal and the stored user id, which are found through it.
 */
#include "app/LocalServices.h"

#include "app/BuildSettingsFile.h"
#include "platform/backend/sdl/SdlDevices.h"
#include "platform/backend/sqlite/SqlitePreferenceStorage.h"
#include "platform/base/Assets.h"
#include "platform/base/StartupError.h"
#include "platform/services/Services.h"
#include "platform/services/local/LocalAdMediation.h"
#include "platform/services/local/LocalAnalyticsBackend.h"
#include "platform/services/local/LocalAttribution.h"
#include "platform/services/local/LocalPublisher.h"
#include "platform/services/local/LocalSocialSdk.h"

namespace Orvanel {
namespace {

// A failed open becomes a StartupError that names the file; only runtime_error and the types
// derived from it are converted.
std::unique_ptr<PreferenceStore> OpenSavedGame(const std::string& path) {
    try {
        return std::make_unique<PreferenceStore>(std::make_unique<SqlitePreferenceStorage>(path));
    } catch (const std::runtime_error& failure) {
        throw StartupError("cannot open the saved game " + path + ": " + failure.what());
    }
}

} // namespace

void InstallLocalServices(Services& services, const std::string& dataDir, const std::string& remoteConfig) {
    // Comes first, so that bad build settings stop the start before the saved game is opened.
    services.App = std::make_unique<Application>(LoadBuildSettings());
    services.Files = std::make_unique<DataFolder>(dataDir);
    services.Preferences = OpenSavedGame(services.Files->PathOf("prefs.db"));

    // One journal is handed to the publisher, analytics, social and attribution services, so they
    // all work with the same file.
    const auto journal = std::make_shared<AnalyticsJournal>(services.Files->PathOf("analytics.jsonl"));
    services.Publisher = std::make_unique<LocalPublisher>(
        journal,
        JsonRemoteConfiguration::FromFile(remoteConfig.empty() ? Assets::Path("remote-config.json") : remoteConfig),
        LocalPublisher::StoredUserId(*services.Files));
    services.Backend = std::make_unique<LocalAnalyticsBackend>(journal);
    services.Social = std::make_unique<LocalSocialSdk>(journal);
    services.Attribution = std::make_unique<LocalAttribution>(journal);
    services.Ads = std::make_unique<LocalAdMediation>();
}

void InstallDevices(Services& services) {
    services.Audio = MakeSdlAudio();
    services.Haptics = MakeSdlHaptics();
    services.Links = MakeSdlLinks();
}

} // namespace Orvanel
