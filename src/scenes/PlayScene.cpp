#include "scenes/PlayScene.h"

#include "core/debug/DebugOptions.h"
#include "core/levels/Level.h"
#include "economy/ButtonPrices.h"
#include "platform/graphics/Camera.h"

#include <fmt/core.h>

namespace Orvanel {
namespace {

constexpr int LevelCount = 75;
constexpr CameraBlend GentleBlend{BlendStyle::EaseInOut, 0.5f};

/// A level is only a slice of play time, so its template holds nothing to see.
void RegisterLevelTemplates() {
    const auto build = [](SceneObject& level) {
        level.Add<Level>();
        level.AddChild("stage").Add<Stage>();
    };
    for (int number = 1; number <= LevelCount; ++number) {
        StoredTemplates::Register(LevelTemplates::PathOf(LevelTemplates::DefaultFolder, number), {"Level", build});
    }
}

GameManager& BuildGameManager() {
    RegisterLevelTemplates();
    DebugOptions::Register();
    auto& game = SceneObject::Create("GameManager").Add<GameManager>();
    game.LevelInfo = {.LevelCount = LevelCount};
    game.ButtonPrices = std::make_shared<const ButtonPrices>(ButtonPrices::Load());
    return game;
}

CameraManager& BuildCameras() {
    SceneObject& rig = SceneObject::Create("Cameras");
    auto& director = rig.Add<CameraManager>();
    director.DefaultBlend = GentleBlend;

    // The brain cuts: the maps differ so much in scale that a flight between them would show nothing.
    SceneObject& main = rig.AddChild("main-camera");
    director.MainCamera = main.Add<Camera>();
    main.Add<CameraBrain>();

    for (const char* use : {"map", "spectator"}) {
        for (const Maps map : AllMaps) {
            SceneObject& view = rig.AddChild(fmt::format("{}-view-{}", use, IndexOf(map)));
            director.VirtualCameras.emplace_back(view.Add<VirtualCamera>());
        }
    }
    return director;
}

} // namespace

PlayScene PlayScene::Begin() {
    return {BuildGameManager(), BuildCameras()};
}

} // namespace Orvanel
