/*
 * Moves one shared clock in two steps: AdvanceReal records the real time passed, and AdvanceGame
 * turns it into scaled game time and physics steps. They must run in that order, or the game
 * advances by the previous frame's time.
 */
#include "platform/scene/Time.h"

#include "platform/base/Process.h"

#include <algorithm>

namespace Orvanel::Time {
namespace {

/// After a stall the game slows down for a frame instead of catching up without end.
constexpr float LongestFrame = 0.2f;

struct Clock {
    double Now = 0;
    double RealNow = 0;
    double PhysicsDebt = 0;
    std::int64_t FrameCount = 0;
    float FrameTime = 0;
    float RealFrameTime = 0;
    float Scale = 1;
};

} // namespace

float FrameTime() {
    return ProcessState<Clock>().FrameTime;
}

float RealFrameTime() {
    return ProcessState<Clock>().RealFrameTime;
}

double Now() {
    return ProcessState<Clock>().Now;
}

double RealNow() {
    return ProcessState<Clock>().RealNow;
}

std::int64_t FrameCount() {
    return ProcessState<Clock>().FrameCount;
}

float Scale() {
    return ProcessState<Clock>().Scale;
}

void SetScale(float scale) {
    ProcessState<Clock>().Scale = std::max(0.0f, scale);
}

void AdvanceReal(float seconds) {
    Clock& clock = ProcessState<Clock>();
    clock.RealFrameTime = seconds;
    clock.RealNow += seconds;
}

int AdvanceGame() {
    Clock& clock = ProcessState<Clock>();
    ++clock.FrameCount;
    // The limit applies after scaling: 0.1 s at scale 3 would be 0.3 s and becomes 0.2 s.
    clock.FrameTime = std::min(clock.RealFrameTime * clock.Scale, LongestFrame);
    clock.Now += clock.FrameTime;
    clock.PhysicsDebt += clock.FrameTime;
    const int steps = static_cast<int>(clock.PhysicsDebt / PhysicsStep);
    // The rest is carried over: 0.02 s holds two steps of 1/120 s and leaves about 0.0033 s for
    // the next frame.
    clock.PhysicsDebt -= steps * double{PhysicsStep};
    return steps;
}

} // namespace Orvanel::Time
