#include "scenes/SceneList.h"

#include "core/Intro.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "scenes/GameScene.h"
#include "scenes/samples/LegacyButtonScene.h"
#include "scenes/samples/PoolSample.h"
#include "scenes/samples/PrototypeSamples.h"

#include <array>

namespace Orvanel {
namespace {

struct SceneEntry {
    const char* Name;
    void (*Build)();
};

void BuildIntroScene() {
    SceneObject::Create("Intro").Add<Intro>();
}

constexpr std::array AllScenes = {
    SceneEntry{"Intro", BuildIntroScene},
    SceneEntry{Intro::PlaySceneName, BuildGameScene},
    SceneEntry{"CircleRotator", BuildCircleRotatorSample},
    SceneEntry{"PolygonStamp", BuildPolygonStampSample},
    SceneEntry{"FreeArm", BuildFreeArmSample},
    SceneEntry{"Attractor", BuildAttractorSample},
    SceneEntry{"Lorenz", BuildLorenzSample},
    SceneEntry{"Obstacles", BuildObstaclesSample},
    SceneEntry{"UiUtilities", BuildUiUtilitiesSample},
    SceneEntry{"Pool", BuildPoolSample},
    SceneEntry{"LegacyButtons", BuildLegacyButtonScene},
};

} // namespace

void RegisterScenes() {
    for (const SceneEntry& scene : AllScenes) {
        Scenes::Register(scene.Name, scene.Build);
    }
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    names.reserve(AllScenes.size());
    for (const SceneEntry& scene : AllScenes) {
        names.emplace_back(scene.Name);
    }
    return names;
}

} // namespace Orvanel
