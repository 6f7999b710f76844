#pragma once

#include <span>
#include <string>
#include <string_view>

/// The files shipped with the game, in the folder "assets" beside the program. A name is a path below that folder,
/// such as "art/coin.svg". A missing file is a StartupError.
namespace Orvanel::Assets {

std::string Path(std::string_view name);
std::string Read(std::string_view name);

/// The name of every file in the folder when the game was built, made by the build from the folder itself.
std::span<const std::string_view> Shipped();
/// Throws the StartupError of the first shipped file that is missing or unreadable. The start calls it, so that a
/// file that is loaded only when a screen first opens cannot end the game in the middle of play.
void CheckShipped();

} // namespace Orvanel::Assets
