#pragma once

#include "core/Maps.h"
#include "playtest/FrameBench.h"
#include "playtest/Player.h"
#include "support/TempFolder.h"

namespace Orvanel {

/// A rich player's game, past the tutorial, and the moves by which a benchmark sets its scene. They are all made by
/// taps, and throw when the game does not do as they expect, so that no figure is taken of the wrong thing. No video
/// is available until a move asks for one.
class Stage final {
public:
    static constexpr int PhotosPerMap = 6;
    static constexpr std::string_view NoPopUps = R"({"v1.3_popUpEnabled": 0})";

    /// Starts a game in the folder, which must be empty and outlive the stage. `remoteChanges` is a JSON object that
    /// is laid over the remote configuration.
    Stage(Options options, const TempFolder& folder, std::string_view remoteChanges = NoPopUps);

    Orvanel::Player& Player() { return m_Player; }

    /// Buys the maps on the way.
    void GoTo(Maps map);
    /// Goes to the map and buys every upgrade. Nothing is merged, so there are as many pens as can be.
    void GrowToFullest(Maps map);
    /// Holds the screen until the drawing can be sold, and lets go.
    void DrawUntilSaleable();
    /// Grows each map and hangs six of its drawings in the art house, which leaves one slot free. Ends on the first
    /// map.
    void FillArtHouse();
    int PhotoCount() const;
    void WaitUntilShown(std::string_view name);

    FrameFigures Measure(int frames);
    /// Takes the speed boost and, on a map with pens, the rainbow pen, and measures while holding at top speed. Ends
    /// with the boost run out.
    FrameFigures MeasureHeldAndBoosted();

private:
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);

    Orvanel::Player m_Player;
};

/// Throws unless the condition holds.
void Require(bool condition, std::string_view expectation);

} // namespace Orvanel
