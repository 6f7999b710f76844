/*
 * Keeps scene builders by name and changes scenes in two steps: LoadAsync only notes the name, and
 * FinishLoading later unloads the old scene and builds the new one.
 */
#include "platform/scene/Scenes.h"

#include "platform/base/Process.h"
#include "platform/base/StartupError.h"
#include "platform/scene/World.h"

#include <map>
#include <utility>

namespace Orvanel::Scenes {
namespace {

struct SceneTable {
    std::map<std::string, std::function<void()>, std::less<>> Builders;
    std::string Next;
};

} // namespace

void Register(std::string name, std::function<void()> builder) {
    ProcessState<SceneTable>().Builders.insert_or_assign(std::move(name), std::move(builder));
}

void LoadAsync(std::string_view name) {
    SceneTable& table = ProcessState<SceneTable>();
    if (!table.Builders.contains(name)) {
        throw StartupError("there is no scene named \"" + std::string(name) + "\"");
    }
    // A second request before the load is carried out replaces the first.
    table.Next = name;
}

bool IsLoading() {
    return !ProcessState<SceneTable>().Next.empty();
}

void FinishLoading() {
    if (!IsLoading()) {
        return;
    }
    SceneTable& table = ProcessState<SceneTable>();
    // Cleared before the builder runs, so a load that the builder itself asks for is kept for the
    // next call.
    const std::string name = std::exchange(table.Next, {});
    World::Current().Unload();
    World::Current().Build(table.Builders.at(name));
}

} // namespace Orvanel::Scenes
