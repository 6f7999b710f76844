/*
 * Turns recipes into scene objects by running them inside World's Build, and keeps a table of
 * recipes by path.
 */
#include "platform/scene/Template.h"

#include "platform/base/Process.h"
#include "platform/scene/World.h"

#include <map>

namespace Orvanel {
namespace {

using TemplateTable = std::map<std::string, Template, std::less<>>;

} // namespace

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& object = SceneObject::Create(Name, parent);
    World::Current().Build([&] { Build(object); });
    return object;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    const auto buildInPlace = [&](SceneObject& object) {
        Build(object);
        // Placed after the recipe, so this overrides a place the recipe chose, yet still within
        // the build.
        object.SetPosition(position);
        object.SetRotation(rotation);
    };
    return Template{Name, buildInPlace}.Instantiate(parent);
}

void StoredTemplates::Register(std::string path, Template recipe) {
    ProcessState<TemplateTable>().insert_or_assign(std::move(path), std::move(recipe));
}

const Template* StoredTemplates::Load(std::string_view path) {
    const TemplateTable& table = ProcessState<TemplateTable>();
    const auto entry = table.find(path);
    // The pointer stays good as other paths are added; registering the same path again changes the
    // recipe behind it.
    return entry == table.end() ? nullptr : &entry->second;
}

} // namespace Orvanel
