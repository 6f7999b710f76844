#pragma once

#include "app/Options.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvanel {

class Report;

/// Measures a few rows of the table, in a process of its own.
struct Benchmark {
    std::string Name;
    std::function<void(const Options&, Report&)> Run;
};

/// Each map at its fullest, at first and after ten minutes without a sale.
std::vector<Benchmark> MapBenchmarks();
/// The frames of each side screen, and the memory after a hundred visits.
std::vector<Benchmark> ScreenBenchmarks();

/// The longest frame of a sale with a full art house.
void MeasureSale(const Options& options, Report& report);
/// From the start of a process to its first frame of the play scene.
void MeasureLaunch(const Options& options, Report& report);
/// Memory and frame time after four hours of play, against those after ten minutes.
void MeasureLongPlay(const Options& options, Report& report);
/// The frames that write to the saved game although it has not changed.
void MeasureWrites(const Options& options, Report& report);

} // namespace Orvanel
