#pragma once

#include <cstdint>

/// The game's clocks, in seconds. Game time is scaled and stands still beneath a video; real time is neither.
namespace Orvanel::Time {

inline constexpr float PhysicsStep = 1.0f / 120.0f;

/// Game time of this frame, also when asked inside a physics step.
float FrameTime();
float RealFrameTime();
/// Game time since launch.
double Now();
double RealNow();
/// 1 in the first frame.
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// For the Engine: real time passes.
void AdvanceReal(float seconds);
/// For the Engine: a frame of the game begins. Returns how many physics steps it holds.
int AdvanceGame();

} // namespace Orvanel::Time
