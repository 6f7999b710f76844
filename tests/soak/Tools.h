#pragma once

#include <cstdint>
#include <string>

/// Three seeded tools that try to break the game. Each runs its cases with the seeds from `seed` upwards.
namespace Orvanel::Soak {

class Report;

/// Plays at random for that many frames.
void RunMonkey(std::uint32_t seed, int frames, Report& report);

/// Kills a game that is busy buying and selling, that many times.
void RunKills(std::uint32_t seed, int kills, Report& report);
/// The process that `RunKills` starts and kills.
void RunVictim(std::uint32_t seed, const std::string& dataDir);

/// Starts and plays that many damaged saves and remote configurations.
void RunDamage(std::uint32_t seed, int cases, Report& report);

} // namespace Orvanel::Soak
