#pragma once

namespace Orvanel {

class Game;

struct FrameFigures {
    double MedianMs = 0;
    double Percentile99Ms = 0;
    double LongestMs = 0;
    /// The mean time of a frame without its drawing.
    double LogicMs = 0;
    /// The mean processor time of a frame, over all threads. Other programs disturb it far less than the rest.
    double CpuMs = 0;
    double ResidentMb = 0;
};

/// Runs and draws whole frames, at least one, and waits for each to be finished.
FrameFigures MeasureFrames(Game& game, int count);

double ResidentMb();

} // namespace Orvanel
