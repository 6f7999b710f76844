#pragma once

#include "platform/services/PreferenceStorage.h"

/// What a sound value or file can turn into.
namespace Orvanel::Soak {

class Dice;

namespace Junk {

/// Another type, an extreme, or for a text also the same text with a flaw in it.
PreferenceValue InPlaceOf(const PreferenceValue& sound, Dice& dice);

/// Cut short, with a bit flipped, with a stretch zeroed, or noise.
std::string InPlaceOfFile(std::string content, Dice& dice);

} // namespace Junk

} // namespace Orvanel::Soak
