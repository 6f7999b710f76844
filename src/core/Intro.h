#pragma once

#include "platform/scene/Component.h"

namespace Orvanel {

/// The one component of the first scene: it starts the outside services and then loads the play scene.
class Intro final : public Component {
public:
    static constexpr const char* PlaySceneName = "Game";

    /// Starts the ad mediation, once a process. The play scene calls it too, so that it also runs without the intro.
    static void InitAds();
    static void StartGameAsync();

private:
    void OnCreate() override;
    void OnStart() override { StartGameAsync(); }
};

} // namespace Orvanel
