/*
 * Starts analytics, then the configuration, the analytics backend and finally the ads when the
 * component is created, and loads the play scene on request.
 */
#include "core/Intro.h"

#include "core/analytics/Analytics.h"
#include "core/analytics/AnalyticsBackendManager.h"
#include "core/config/Config.h"
#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"

namespace Orvanel {
namespace {

struct AdsState {
    bool KSAdvertisementInited = false;
};

} // namespace

void Intro::OnCreate() {
    Analytics::Instance()->Init();
    Config::Instance().Init();
    AnalyticsBackendManager::Instance().Init();
    InitAds();
}

void Intro::InitAds() {
    // The flag is set before the attempt, so a start that throws is logged once and not tried
    // again in this process.
    if (std::exchange(ProcessState<AdsState>().KSAdvertisementInited, true)) {
        return;
    }
    try {
        Services::Get().Ads->Init(Services::Get().App->Settings().ApplicationKey);
    } catch (const std::exception& failure) {
        Log::Error("The ad mediation did not start: {}", failure.what());
    }
}

void Intro::StartGameAsync() {
    Scenes::LoadAsync(PlaySceneName);
}

} // namespace Orvanel
