#pragma once

#include "platform/scene/SceneObject.h"

namespace Orvanel {

/// A recipe for an object: its name and a function that furnishes a new, empty one.
struct Template {
    std::string Name;
    std::function<void(SceneObject&)> Build;

    explicit operator bool() const { return static_cast<bool>(Build); }

    /// Makes the object; its components are created and enabled before this returns.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same, at a place in the world.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

    /// Makes the object and returns the T that the recipe must have put on it.
    template <typename T>
    T& Instantiate(SceneObject* parent = nullptr) const {
        return *Handle<T>(Instantiate(parent).Get<T>());
    }
};

/// Templates that are asked for by path. Paths are only names in this table, never files.
namespace StoredTemplates {

void Register(std::string path, Template recipe);
/// None for a path without a template.
const Template* Load(std::string_view path);

} // namespace StoredTemplates

} // namespace Orvanel
