/*
 * Keeps the scenes in one table, from which registration, the list of names and the sample test
 * are all answered. A scene added to the table is thus known to the three functions at once.
 */
#include "scenes/SceneList.h"

#include "core/Intro.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "scenes/GameScene.h"
#include "scenes/samples/Samples.h"

#include <algorithm>
#include <array>

namespace Orvanel {
namespace {

// Entries count as samples unless they say otherwise, so the two scenes of the game itself pass
// false.
struct SceneEntry {
    const char* Name;
    void (*Build)();
    bool IsSample = true;
};

void BuildIntroScene() {
    SceneObject::Create("Intro").Add<Intro>();
}

// The order here is the order of registration and of the names that SceneNames returns.
constexpr std::array AllScenes = {
    SceneEntry{"Intro", BuildIntroScene, false},
    SceneEntry{Intro::PlaySceneName, BuildGameScene, false},
    SceneEntry{"CircleRotator", BuildCircleRotatorSample},
    SceneEntry{"PolygonStamp", BuildPolygonStampSample},
    SceneEntry{"FreeArm", BuildFreeArmSample},
    SceneEntry{"Attractor", BuildAttractorSample},
    SceneEntry{"Lorenz", BuildLorenzSample},
    SceneEntry{"Obstacles", BuildObstaclesSample},
    SceneEntry{"UiUtilities", BuildUiUtilitiesSample},
    SceneEntry{"Pool", BuildPoolSample},
    SceneEntry{"LegacyButtons", BuildLegacyButtonSample},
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

// A name that is not in the table gives false, just like a scene of the game.
bool IsSampleScene(std::string_view name) {
    return std::ranges::any_of(AllScenes,
                               [name](const SceneEntry& scene) { return scene.IsSample && scene.Name == name; });
}

} // namespace Orvanel
