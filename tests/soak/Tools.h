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

/// So long after the beginning of that step, or at one of its commits; step 0 is the start of the game.
struct KillMoment {
    int Step = 0;
    int Microseconds = 0;
    /// From 1: the step's commit at which to die instead, counted from the action's last tap.
    int Commit = 0;
    /// Just after that commit is written, before what waits on it; otherwise just before it.
    bool AfterCommit = false;
};

/// The child process of `RunKills`.
void RunVictim(std::uint32_t seed, const std::string& dataDir, KillMoment moment);

/// Starts and plays that many games, each with a damaged save and a damaged remote configuration.
void RunDamage(std::uint32_t seed, int cases, Report& report);

} // namespace Orvanel::Soak
