/*
 * Reads, counts and advances the saved scale, keeping it between Smallest and Largest.
 */
#include "machines/particles/ParticleScale.h"

#include "core/Registry.h"

namespace Orvanel::ParticleScale {
namespace {

// Adds step by step, as StepUp does, because a single product such as 7 * Step could round to
// another float than the one that the saved scale reaches.
constexpr float AfterSteps(int steps) {
    return steps == 0 ? Smallest : AfterSteps(steps - 1) + Step;
}

constexpr float Largest = AfterSteps(LastStep);
static_assert(Largest >= Maxed && AfterSteps(LastStep - 1) < Maxed);

} // namespace

float Stored() {
    return Registry::Rotating2DMapParticleScale.Within(Smallest, Largest);
}

float ExactSteps() {
    return (Stored() - Smallest) / Step;
}

int Steps() {
    return RoundHalfEven(ExactSteps());
}

void StepUp() {
    Registry::Rotating2DMapParticleScale.Set(std::min(Stored() + Step, Largest));
}

} // namespace Orvanel::ParticleScale
