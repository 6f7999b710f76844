#pragma once

#include "platform/scene/Input.h"

#include <optional>
#include <string_view>

namespace Orvanel {

/// The key of that name ("S", "space", "Left"); none for one that the game has no use for.
std::optional<Key> KeyNamed(std::string_view name);

} // namespace Orvanel
