#pragma once

/// The size of the third map's pattern, which is saved as a factor that grows in equal steps.
namespace Orvanel::ParticleScale {

inline constexpr float Smallest = 1.0f;
inline constexpr float Step = 0.2f;
/// Added up in single precision, every step lands just above its round value, so seven of them reach this.
inline constexpr float Maxed = 2.4f;
inline constexpr int LastStep = 7;

/// The saved scale, brought within what the upgrades can reach.
float Stored();
/// How many steps the saved scale has taken, before and after rounding.
float ExactSteps();
int Steps();

/// Stores the next larger scale, if there is one. Does not flush.
void StepUp();

} // namespace Orvanel::ParticleScale
