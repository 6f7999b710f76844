#pragma once

#include <cstdint>

/// The game's random source. A seed gives the same numbers on every machine.
namespace Orvanel::Random {

void Seed(std::uint32_t seed);
/// From min up to, but without, max; min when that is empty.
int Range(int min, int max);
/// From min to max, both included.
float Range(float min, float max);

} // namespace Orvanel::Random
