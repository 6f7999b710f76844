#pragma once

#include <string>
#include <string_view>

/// The files shipped with the game, in the folder "assets" beside the program. A name is a path below that folder,
/// such as "art/coin.svg". A missing file is a StartupError.
namespace Orvanel::Assets {

std::string Path(std::string_view name);
std::string Read(std::string_view name);

} // namespace Orvanel::Assets
