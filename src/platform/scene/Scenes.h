#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The scenes that can be loaded, by name. A scene is a function that makes its objects.
namespace Orvanel::Scenes {

void Register(std::string name, std::function<void()> builder);

/// Replaces the current scene when the next frame begins. An unknown name is a StartupError.
void LoadAsync(std::string_view name);
bool IsLoading();

/// For the Engine: carries out a load that was asked for.
void FinishLoading();

} // namespace Orvanel::Scenes
