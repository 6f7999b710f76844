#pragma once

#include <string>

namespace Orvanel::LevelTextGenerator {

/// A random word of praise, such as "Superb!".
std::string GetLevelText();

} // namespace Orvanel::LevelTextGenerator
