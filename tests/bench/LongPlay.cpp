#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Stage.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"

#include <fmt/core.h>

#include <array>

#include <sys/inotify.h>
#include <unistd.h>

namespace Orvanel {
namespace {

constexpr double TenMinutes = 10 * 60;
constexpr double FourHours = 4 * 60 * 60;
constexpr double HeldSeconds = 20;
constexpr double IdleSeconds = 40;

/// Goes round the maps until that time of the game: holds a while, looks on, sells. A frame is drawn now and then, so
/// that the renderer meets what a player would see. Ends on the first map.
void PlayUntil(Stage& stage, double seconds) {
    while (Time::Now() < seconds) {
        for (const Maps map : AllMaps) {
            stage.GoTo(map);
            stage.Player().Hold(HeldSeconds);
            stage.Measure(1);
            stage.Player().Wait(IdleSeconds);
            stage.Player().Tap("sell");
            stage.Measure(1);
        }
    }
    stage.GoTo(AllMaps.front());
}

/// Learns from the operating system when the saved game's files are written to.
class SaveWatch final {
public:
    explicit SaveWatch(const TempFolder& folder) {
        for (const char* file : {"prefs.db", "prefs.db-wal"}) {
            Require(inotify_add_watch(m_Queue, folder.PathOf(file).c_str(), IN_MODIFY) >= 0, "a saved game to watch");
        }
    }
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;
    ~SaveWatch() { close(m_Queue); }

    /// Since the last call.
    bool WasWritten() const {
        bool written = false;
        for (std::array<char, 4096> events; read(m_Queue, events.data(), events.size()) > 0;) {
            written = true;
        }
        return written;
    }

private:
    int m_Queue = inotify_init1(IN_NONBLOCK);
};

} // namespace

void MeasureLongPlay(const Options& options, Report& report) {
    const TempFolder folder;
    Stage stage(options, folder);
    stage.FillArtHouse();
    PlayUntil(stage, TenMinutes);
    const FrameFigures early = stage.MeasureHeldAndBoosted();
    PlayUntil(stage, FourHours);
    const FrameFigures late = stage.MeasureHeldAndBoosted();
    report.Level("Memory after four hours of play against ten minutes", early.ResidentMb, late.ResidentMb, "MB");
    report.Level("… p50 of the fullest circle map", early.MedianMs, late.MedianMs, "ms");
    report.Level("… its CPU time", early.CpuMs, late.CpuMs, "ms");
}

void MeasureWrites(const Options& options, Report& report) {
    const TempFolder folder;
    Stage stage(options, folder);
    stage.Player().Tap("add-pen"); // The first write makes the database's log.
    const SaveWatch watch(folder);
    const PreferenceValues& values = Services::Get().Preferences->Values();
    PreferenceValues lastWritten = values;
    int frames = 0;
    int writing = 0;
    int needless = 0;
    Engine::Current().FrameBegan.Subscribe([&](float) {
        ++frames;
        if (watch.WasWritten()) {
            ++writing;
            needless += std::exchange(lastWritten, values) == values ? 1 : 0;
        }
    });
    stage.FillArtHouse();
    PlayUntil(stage, TenMinutes);
    Require(writing > 0, "the writes to be seen");
    report.Row("Frames that write an unchanged saved game",
               fmt::format("{} (of {} frames of play, {} wrote)", needless, frames, writing), "0", needless == 0);
}

} // namespace Orvanel
