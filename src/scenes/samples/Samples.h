#pragma once

// Scenes for the pieces that the game itself does not use. `--scene NAME` opens one.
namespace Orvanel {

void BuildCircleRotatorSample();
void BuildPolygonStampSample();
void BuildFreeArmSample();
void BuildAttractorSample();
void BuildLorenzSample();
void BuildObstaclesSample();
void BuildUiUtilitiesSample();
/// The object pool at work: each take adds a cube, and pressing a cube hands it back.
void BuildPoolSample();
/// The first map under a row of the older upgrade buttons.
void BuildLegacyButtonSample();

} // namespace Orvanel
