#pragma once

#include "platform/services/AdMediation.h"
#include "platform/services/AnalyticsBackend.h"
#include "platform/services/Application.h"
#include "platform/services/Attribution.h"
#include "platform/services/Audio.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DebugOptionList.h"
#include "platform/services/Haptics.h"
#include "platform/services/Links.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/PublisherService.h"
#include "platform/services/SocialSdk.h"

#include <memory>

namespace Orvanel {

/// Everything outside the game that it talks to: `Services::Get().Preferences->Flush()`.
/// The host fills in every one before the first scene, and a test may put its own in the place of any.
struct Services final {
    static Services& Get();

    std::unique_ptr<Application> App = std::make_unique<Application>();
    std::unique_ptr<PreferenceStore> Preferences = std::make_unique<PreferenceStore>();
    std::unique_ptr<DataFolder> Files;

    std::unique_ptr<PublisherService> Publisher;
    std::unique_ptr<AnalyticsBackend> Backend;
    std::unique_ptr<SocialSdk> Social;
    std::unique_ptr<Orvanel::Attribution> Attribution;
    std::unique_ptr<AdMediation> Ads;

    std::unique_ptr<Orvanel::Haptics> Haptics = std::make_unique<Orvanel::Haptics>();
    std::unique_ptr<Orvanel::Audio> Audio = std::make_unique<Orvanel::Audio>();
    std::unique_ptr<Orvanel::Links> Links = std::make_unique<Orvanel::Links>();
    std::unique_ptr<DebugOptionList> DebugOptions = std::make_unique<DebugOptionList>();
};

} // namespace Orvanel
